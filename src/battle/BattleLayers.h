#pragma once

#include <cstdint>

namespace platform {
class BoxCollider;
class GameObject;
} // namespace platform

// The contact layers of a battle. Every box of a unit (body, range trigger, skill boxes) and of
// what it shoots is on its side's layer with the opposing side as its mask, so units of one side
// never test each other. A castle's box is on its own side's layer with the opposing side as its
// mask and meets triggers, so that the opponents' range triggers find it; the same goes for zones
// that catch opponents.
class BattleLayers {
public:
    static constexpr int Actor = 8;
    static constexpr int Enemy = 9;

    static int Side(bool isActor) { return isActor ? Actor : Enemy; }
    static uint32_t OpposingMask(bool isActor);
    // One box, and every box of an object's tree.
    static void PutOnSide(platform::BoxCollider& box, bool isActor);
    static void PutOnSide(platform::GameObject& object, bool isActor);
    // A castle's or a zone's box: its side's layer, the opposing mask, meeting triggers.
    static void MakeSideZone(platform::BoxCollider& box, bool isActor);
};
