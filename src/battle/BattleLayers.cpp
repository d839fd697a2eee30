/*
 * Applies the two-sided layer rule to boxes; the whole-object and zone versions both go through
 * the single-box PutOnSide, so the rule stays in one place.
 */
#include "battle/BattleLayers.h"

#include "platform/object/GameObject.h"
#include "platform/physics/BoxCollider.h"

// For an actor this is the bit of layer 9, Enemy.
uint32_t BattleLayers::OpposingMask(bool isActor) {
    return platform::BoxCollider::LayerBit(Side(!isActor));
}

void BattleLayers::PutOnSide(platform::BoxCollider& box, bool isActor) {
    box.SetLayer(Side(isActor));
    box.SetMask(OpposingMask(isActor));
}

void BattleLayers::PutOnSide(platform::GameObject& object, bool isActor) {
    for (platform::BoxCollider* box : object.GetComponentsInChildren<platform::BoxCollider>(true)) {
        PutOnSide(*box, isActor);
    }
}

void BattleLayers::MakeSideZone(platform::BoxCollider& box, bool isActor) {
    PutOnSide(box, isActor);
    box.SetMeetsTriggers(true);
}
