#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "platform/object/Component.h"

namespace platform {

class Physics;

// An axis-aligned box on an object: size and centre in the object's own units (scaled by its
// world scale). A trigger box reports contacts; two solid boxes never do.
class BoxCollider : public Component {
public:
    BoxCollider() = default;
    ~BoxCollider() override;

    void Configure(const Settings& settings) override;
    void Awake() override;
    void OnDestroy() override;

    glm::vec3 GetSize() const { return mSize; }
    void SetSize(const glm::vec3& s) { mSize = s; }
    glm::vec3 GetCenter() const { return mCenter; }
    void SetCenter(const glm::vec3& c) { mCenter = c; }
    bool IsTrigger() const { return mIsTrigger; }
    void SetTrigger(bool t) { mIsTrigger = t; }

    // World-space bounds (min, max) of the box. The box stays axis-aligned whatever the
    // rotation: only its centre turns with the object (a unit turned about y mirrors its range).
    void GetWorldBounds(glm::vec3& min, glm::vec3& max) const;

private:
    friend class Physics;

    glm::vec3 mSize{1.0f};
    glm::vec3 mCenter{0.0f};
    bool mIsTrigger = false;
    // Set while registered with the contact pass; the pass clears it if it goes first.
    Physics* mPhysics = nullptr;
    uint32_t mProxy = 0;
};

// Marks the root of a moving body (a unit). Contacts of colliders on it or below it are also
// delivered to the components of the object carrying the rigid body. Final: the contact pass
// recognises it by its exact type.
class Rigidbody final : public Component {
public:
    void Configure(const Settings& settings) override;
    bool IsKinematic() const { return mIsKinematic; }

private:
    bool mIsKinematic = true;
};

} // namespace platform
