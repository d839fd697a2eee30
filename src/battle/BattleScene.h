#pragma once

#include <string_view>

#include "platform/object/Component.h"
#include "platform/object/Weak.h"

namespace platform {
class GameObject;
}

// The controller of one battle, a component on the scene object "BattleScene", which units find
// by that name. This is the part units call: the blood of both castles and the castle objects
// they attack. The castle operations are virtual so that tests can stand in for the controller.
class BattleScene : public platform::Component {
public:
    static constexpr std::string_view ObjectName = "BattleScene";

    // Changes a castle's blood: IsInit sets it to max(0, num), otherwise num is added (units pass
    // minus the whole part of their attack), never below 0.
    virtual void SetActorCastalBlood(int num, bool IsInit);
    virtual void SetEnemyCastalBlood(int num, bool IsInit);

    // The castles' trigger objects (set in the scene); each one's parent holds the child
    // "BeAttackParticlePosition" where castle hits show.
    platform::Weak<platform::GameObject> ActorCastle;
    platform::Weak<platform::GameObject> EnemyCastle;

    // The current blood of each castle.
    int initActorBlood = 0;
    int initEnemyBlood = 0;
};
