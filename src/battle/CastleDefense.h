#pragma once

#include <map>

#include "platform/object/Component.h"
#include "platform/object/Weak.h"

namespace platform {
class GameObject;
}

// The zone in front of the player's castle, a component on the battle scene's object
// "CastleDefense" whose trigger box covers the road there: it collects the enemy units that have
// entered it, for the castle-defence strike (the item and the battle panel). Leaving the zone
// keeps a unit listed; dead ones are dropped when the list is asked for.
class CastleDefense : public platform::Component {
public:
    static constexpr std::string_view ObjectName = "CastleDefense";

    // Puts the zone's box on the player's side, meeting the enemy units' bodies.
    void Awake() override;
    void OnTriggerEnter(platform::BoxCollider& other) override;

    // The enemy units in the zone by unit id, dead ones removed first.
    const std::map<int, platform::Weak<platform::GameObject>>& GetCastalEnemyList();
    void RemoveID(int id) { castalEnemy.erase(id); }

private:
    std::map<int, platform::Weak<platform::GameObject>> castalEnemy;
};
