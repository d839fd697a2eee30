#include "platform/physics/BoxCollider.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/object/Settings.h"
#include "platform/physics/Physics.h"

namespace platform {

void BoxCollider::Configure(const Settings& s) {
    mSize = s.GetVec3("size", mSize);
    mCenter = s.GetVec3("center", mCenter);
    mIsTrigger = s.GetBool("isTrigger", mIsTrigger);
}

void BoxCollider::Awake() {
    if (!mRegistered) {
        GetEngine().GetPhysics().Register(*this);
        mRegistered = true;
    }
}

void BoxCollider::OnDestroy() {
    if (mRegistered) {
        GetEngine().GetPhysics().Unregister(*this);
        mRegistered = false;
    }
}

void BoxCollider::GetWorldBounds(glm::vec3& min, glm::vec3& max) const {
    const Transform& t = GetTransform();
    glm::vec3 scale = glm::abs(t.GetLossyScale());
    // Units turn 180 degrees about y; the box stays axis-aligned, so its centre is mirrored.
    glm::vec3 c = t.TransformPoint(mCenter);
    glm::vec3 half = 0.5f * mSize * scale;
    min = c - half;
    max = c + half;
}

void Rigidbody::Configure(const Settings& s) {
    mIsKinematic = s.GetBool("isKinematic", true);
}

} // namespace platform
