#include "platform/physics/BoxCollider.h"

#include <cmath>

#include "platform/Engine.h"
#include "platform/object/Settings.h"
#include "platform/physics/Physics.h"

namespace platform {

BoxCollider::~BoxCollider() {
    // OnDestroy normally unregisters; this covers a box released without it.
    if (mPhysics) {
        mPhysics->Unregister(*this);
    }
}

void BoxCollider::Configure(const Settings& s) {
    mSize = s.GetVec3("size", mSize);
    mCenter = s.GetVec3("center", mCenter);
    mIsTrigger = s.GetBool("isTrigger", mIsTrigger);
}

void BoxCollider::Awake() {
    if (!mPhysics) {
        GetEngine().GetPhysics().Register(*this);
    }
}

void BoxCollider::OnDestroy() {
    if (mPhysics) {
        mPhysics->Unregister(*this);
    }
}

void BoxCollider::GetWorldBounds(glm::vec3& min, glm::vec3& max) const {
    // The centre walks up the parents (scale, turn, move at each level) and the size takes the
    // product of the scales, as Transform::TransformPoint and GetLossyScale would, without
    // building a matrix per level: the contact pass calls this for every box on every step.
    glm::vec3 c = mCenter;
    glm::vec3 scale(1.0f);
    for (const GameObject* o = &GetGameObject(); o; o = o->GetParent()) {
        const Transform& t = o->GetTransform();
        glm::vec3 s = t.GetLocalScale();
        glm::quat q = t.GetLocalRotation();
        c *= s;
        if (q.x != 0.0f || q.y != 0.0f || q.z != 0.0f) {
            c = q * c;
        }
        c += t.GetLocalPosition();
        scale *= s;
    }
    glm::vec3 half = 0.5f * mSize * glm::abs(scale);
    min = c - half;
    max = c + half;
}

void Rigidbody::Configure(const Settings& s) {
    mIsKinematic = s.GetBool("isKinematic", true);
}

} // namespace platform
