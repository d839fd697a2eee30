#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include <glm/glm.hpp>

#include "platform/object/Component.h"

namespace platform {

class Physics;

// An axis-aligned box on an object: size and centre in the object's own units (scaled by its
// world scale). A trigger box reports contacts; two solid boxes never do, and two triggers only
// when one of them meets triggers. Each box is on one layer (0 to 31) and has a mask of the
// layers it meets: two boxes touch only when each one's layer is in the other's mask.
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
    void SetTrigger(bool t) {
        mIsTrigger = t;
        ++mRuleChanges;
    }

    // Layers: a layer out of range is logged and ignored. The defaults (layer 0, every layer in
    // the mask) let every box meet every other.
    static constexpr int LayerCount = 32;
    static constexpr uint32_t AllLayers = 0xffffffffu;
    static constexpr uint32_t LayerBit(int layer) { return 1u << layer; }
    int GetLayer() const { return mLayer; }
    void SetLayer(int layer);
    uint32_t GetMask() const { return mMask; }
    void SetMask(uint32_t mask) {
        mMask = mask;
        ++mRuleChanges;
    }
    bool MeetsTriggers() const { return mMeetsTriggers; }
    void SetMeetsTriggers(bool m) {
        mMeetsTriggers = m;
        ++mRuleChanges;
    }
    // A mask as templates write it: layer numbers, "all" or "none", space separated; none for
    // anything else.
    static std::optional<uint32_t> ParseMask(std::string_view text);
    // Counts changes to what the pair rule reads (trigger flags, layer, mask): the contact pass
    // looks at them again only when it moved.
    uint32_t RuleChanges() const { return mRuleChanges; }

    // World-space bounds (min, max) of the box. The box stays axis-aligned whatever the
    // rotation: only its centre turns with the object (a unit turned about y mirrors its range).
    void GetWorldBounds(glm::vec3& min, glm::vec3& max) const;

private:
    friend class Physics;

    glm::vec3 mSize{1.0f};
    glm::vec3 mCenter{0.0f};
    bool mIsTrigger = false;
    bool mMeetsTriggers = false;
    int mLayer = 0;
    uint32_t mMask = AllLayers;
    uint32_t mRuleChanges = 0;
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
