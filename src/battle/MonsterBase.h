#pragma once

#include "platform/object/Component.h"

// The base of every unit kind: the behaviour all units share. For now it only fixes how a unit's
// end meets the engine's.
//
// Two hooks with nearly the same name mean different things: the engine's OnDestroy runs when
// the unit's object is removed (its death, the end of the battle, the end of the run), while the
// game's OnDestory is the unit's death step, which the behaviour calls when the unit dies. The
// engine hook is final here, so that a unit kind cannot catch the removal by mistake for its
// death; it forwards nothing to OnDestory, since a removal is not a death.
class MonsterBase : public platform::Component {
public:
    void OnDestroy() final;

    // The unit's death step; a kind overrides it for what its death adds.
    virtual void OnDestory() {}
};
