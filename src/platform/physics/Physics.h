#pragma once

#include <cstdint>
#include <vector>

#include "platform/object/Weak.h"

namespace platform {

class BoxCollider;

// The trigger contact pass, run after every fixed step: for each pair of overlapping boxes of
// which at least one is a trigger, OnTriggerEnter on the first step of the overlap,
// OnTriggerStay on every step of it, OnTriggerExit when it ends (or when one box goes away),
// delivered to the components of each box's object and of its nearest ancestor with a
// Rigidbody, passing the other box.
class Physics {
public:
    Physics() = default;
    ~Physics();
    Physics(const Physics&) = delete;
    Physics& operator=(const Physics&) = delete;

    void Register(BoxCollider& collider);
    void Unregister(BoxCollider& collider);
    void Step();
    size_t ColliderCount() const;
    size_t ContactCount() const;

private:
    struct Impl;
    Impl* mImpl = nullptr;
    Impl& State();
};

} // namespace platform
