/*
 * Reaches the transform, the engine and its routines through the owning object, so these calls
 * need mOwner, which is null until GameObject::Attach sets it; a component's constructor cannot
 * use them.
 */
#include "platform/object/Component.h"

#include "platform/Engine.h"

namespace platform {

Transform& Component::GetTransform() const {
    return mOwner->GetTransform();
}

Engine& Component::GetEngine() const {
    return mOwner->GetEngine();
}

bool Component::IsActiveAndEnabled() const {
    return mAlive && mEnabled && mOwner && mOwner->IsAlive() && mOwner->IsActiveInHierarchy();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return GetEngine().GetRoutines().Start(*this, std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& routine) {
    GetEngine().GetRoutines().Stop(*this, routine);
}

void Component::StopAllRoutines() {
    GetEngine().GetRoutines().StopOwnedBy(*this);
}

} // namespace platform
