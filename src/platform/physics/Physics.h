#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace platform {

class BoxCollider;

// The trigger contact pass, run after every fixed step: for each pair of overlapping boxes that
// may meet (see BoxCollider: a trigger among them, layers in each other's masks), OnTriggerEnter
// on the first step of the overlap, OnTriggerStay on every step of it, OnTriggerExit when it ends
// or when one box is switched off (a destroyed box ends its contacts silently), delivered to the
// components of each box's object and of the object carrying its Rigidbody (itself or its nearest
// ancestor with one) that override that hook, passing the other box. Boxes of one body never
// touch each other; a box that has been under a rigid body and no longer is (the body was
// removed) counts as switched off. Touching faces count as overlap.
//
// The pass sorts the boxes along x and sweeps (the lane runs along x), so its cost follows the
// number of boxes and of real contacts, not of all pairs. Within a step, contacts that ended are
// reported first, then entered and staying ones, each in the order of the boxes' registration
// slots, so a replay reports the same sequence. Each box's listeners are the components its
// objects had when the step began; a component added by a hook hears from the next step on.
class Physics {
public:
    Physics();
    ~Physics();
    Physics(const Physics&) = delete;
    Physics& operator=(const Physics&) = delete;

    // Boxes register themselves when they wake and leave when destroyed. Either may happen inside
    // a contact callback; the step in progress then skips the box that went away.
    void Register(BoxCollider& collider);
    void Unregister(BoxCollider& collider);

    // One contact pass over the boxes as they stand now.
    void Step();

    // Registered boxes (switched-off ones included) and contacts alive after the last step.
    size_t ColliderCount() const;
    size_t ContactCount() const;

private:
    struct Impl;
    std::unique_ptr<Impl> mImpl;
};

} // namespace platform
