/*
 * Derives world placement from the local position, rotation and scale, and converts world values
 * back. Reads recurse through GetParent up to the root and cache nothing, so a moved ancestor
 * shows in the next read. World setters store only local values, worked out against the ancestors
 * as they stand at the call. Euler angles are converted to and from the stored quaternion, so a
 * reading may differ from the angles set.
 */
#include "platform/object/Transform.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/object/GameObject.h"

namespace platform {

namespace {

// Keeps Euler readings in [0, 360) like an editor shows them, with -0 folded to 0.
float Wrap360(float d) {
    float r = std::fmod(d, 360.0f);
    if (r < 0.0f) {
        r += 360.0f;
    }
    // A tiny negative angle such as -0.0001 has just become 359.9999; snapping both ends keeps
    // rounding noise from reading as a full turn.
    if (r >= 359.9995f || std::fabs(r) < 0.0005f) {
        r = 0.0f;
    }
    return r;
}

} // namespace

Transform* Transform::GetParent() const {
    GameObject* p = mOwner.GetParent();
    return p ? &p->GetTransform() : nullptr;
}

glm::quat Transform::EulerToQuat(const glm::vec3& degrees) {
    glm::vec3 r = glm::radians(degrees);
    glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    // The rightmost factor turns first. QuatToEuler inverts exactly this order, so the two must
    // change together.
    return qy * qx * qz;
}

glm::vec3 Transform::QuatToEuler(const glm::quat& q) {
    // Inverse of R = Ry * Rx * Rz. glm matrices are indexed [column][row].
    glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    float sx = -m[2][1];
    // Rounding can push the sine slightly past 1, where asin would give NaN.
    sx = std::fmax(-1.0f, std::fmin(1.0f, sx));
    float x = std::asin(sx);
    float y = 0.0f;
    float z = 0.0f;
    // asin yields only -90 to 90, so (100, 0, 0) reads back as (80, 180, 180), the same rotation.
    // Near 90 both arguments of each atan2 shrink to zero and y and z can't be told apart.
    if (std::fabs(sx) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: fold the whole turn into y.
        y = std::atan2(-m[0][2], m[0][0]);
    }
    glm::vec3 d = glm::degrees(glm::vec3(x, y, z));
    return {Wrap360(d.x), Wrap360(d.y), Wrap360(d.z)};
}

glm::vec3 Transform::GetLocalEulerAngles() const {
    return QuatToEuler(mLocalRotation);
}

void Transform::SetLocalEulerAngles(const glm::vec3& degrees) {
    mLocalRotation = EulerToQuat(degrees);
}

glm::mat4 Transform::GetLocalToWorld() const {
    glm::mat4 local = glm::translate(glm::mat4(1.0f), mLocalPosition) *
                      glm::mat4_cast(mLocalRotation) * glm::scale(glm::mat4(1.0f), mLocalScale);
    if (const Transform* p = GetParent()) {
        return p->GetLocalToWorld() * local;
    }
    return local;
}

glm::mat4 Transform::GetWorldToLocal() const {
    // Needs a nonzero scale on every axis up the chain, or the matrix has no inverse; SetPosition
    // under a parent relies on this too.
    return glm::inverse(GetLocalToWorld());
}

glm::vec3 Transform::GetPosition() const {
    if (const Transform* p = GetParent()) {
        return p->TransformPoint(mLocalPosition);
    }
    return mLocalPosition;
}

void Transform::SetPosition(const glm::vec3& world) {
    if (const Transform* p = GetParent()) {
        mLocalPosition = p->InverseTransformPoint(world);
    } else {
        mLocalPosition = world;
    }
}

glm::quat Transform::GetRotation() const {
    if (const Transform* p = GetParent()) {
        return p->GetRotation() * mLocalRotation;
    }
    return mLocalRotation;
}

void Transform::SetRotation(const glm::quat& world) {
    if (const Transform* p = GetParent()) {
        // Solves parent * local = world for local; normalizing stops rounding drift from building
        // up.
        mLocalRotation = glm::normalize(glm::inverse(p->GetRotation()) * world);
    } else {
        mLocalRotation = glm::normalize(world);
    }
}

glm::vec3 Transform::GetEulerAngles() const {
    return QuatToEuler(GetRotation());
}
void Transform::SetEulerAngles(const glm::vec3& degrees) {
    SetRotation(EulerToQuat(degrees));
}

glm::vec3 Transform::GetLossyScale() const {
    if (const Transform* p = GetParent()) {
        return p->GetLossyScale() * mLocalScale;
    }
    return mLocalScale;
}

void Transform::Translate(const glm::vec3& delta, Space space) {
    // A Self delta is turned but not scaled: length 1 moves one world unit even at scale 2.
    glm::vec3 worldDelta = space == Space::Self ? GetRotation() * delta : delta;
    SetPosition(GetPosition() + worldDelta);
}

void Transform::Rotate(const glm::vec3& eulerDegrees, Space space) {
    glm::quat q = EulerToQuat(eulerDegrees);
    if (space == Space::Self) {
        // Multiplying on the right turns about the object's own axes, on the left about the
        // world's.
        mLocalRotation = glm::normalize(mLocalRotation * q);
    } else {
        SetRotation(q * GetRotation());
    }
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
    return glm::vec3(GetLocalToWorld() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
    return glm::vec3(GetWorldToLocal() * glm::vec4(world, 1.0f));
}

glm::vec3 Transform::TransformDirection(const glm::vec3& local) const {
    // Rotation only, so the vector's length is kept.
    return GetRotation() * local;
}

} // namespace platform
