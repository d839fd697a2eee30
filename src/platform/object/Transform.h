#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace platform {

class BoxCollider;
class GameObject;

enum class Space { Self, World };

// Position, rotation and scale of a scene object relative to its parent. Rotations are Euler
// angles in degrees applied z, then x, then y; an enemy unit is turned 180 degrees about y and so
// walks along its own negative x towards the player's side.
class Transform {
public:
    explicit Transform(GameObject& owner) : mOwner(owner) {}

    GameObject& GetGameObject() const { return mOwner; }
    Transform* GetParent() const;

    glm::vec3 GetLocalPosition() const { return mLocalPosition; }
    void SetLocalPosition(const glm::vec3& p) { mLocalPosition = p; }
    glm::vec3 GetLocalEulerAngles() const;
    void SetLocalEulerAngles(const glm::vec3& degrees);
    glm::quat GetLocalRotation() const { return mLocalRotation; }
    void SetLocalRotation(const glm::quat& q) { mLocalRotation = glm::normalize(q); }
    glm::vec3 GetLocalScale() const { return mLocalScale; }
    void SetLocalScale(const glm::vec3& s) { mLocalScale = s; }

    // World placement, through every parent.
    glm::vec3 GetPosition() const;
    void SetPosition(const glm::vec3& world);
    glm::quat GetRotation() const;
    void SetRotation(const glm::quat& world);
    glm::vec3 GetEulerAngles() const;
    void SetEulerAngles(const glm::vec3& degrees);
    // Product of the scales up the chain (rotation ignored, as a lossy scale).
    glm::vec3 GetLossyScale() const;
    glm::mat4 GetLocalToWorld() const;
    glm::mat4 GetWorldToLocal() const;

    // Moves by a vector given in the object's own axes (Self) or the world's.
    void Translate(const glm::vec3& delta, Space space = Space::Self);
    void Rotate(const glm::vec3& eulerDegrees, Space space = Space::Self);

    glm::vec3 TransformPoint(const glm::vec3& local) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
    glm::vec3 TransformDirection(const glm::vec3& local) const;

    static glm::quat EulerToQuat(const glm::vec3& degrees);
    static glm::vec3 QuatToEuler(const glm::quat& q);

private:
    // Box bounds are worked out from the fields on every contact step.
    friend class BoxCollider;

    GameObject& mOwner;
    glm::vec3 mLocalPosition{0.0f};
    glm::quat mLocalRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 mLocalScale{1.0f};
};

} // namespace platform
