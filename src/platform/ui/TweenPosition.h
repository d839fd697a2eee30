#pragma once

#include <glm/glm.hpp>

#include "platform/ui/UITween.h"

namespace platform {

class GameObject;

// Moves its object's local position (design pixels under an interface parent) from → to.
// Renderer: nothing; the object moves.
// Settings: from, to ("x y z"), plus the UITween settings.
class TweenPosition : public UITween {
public:
    void Configure(const Settings& settings) override;

    glm::vec3 GetFrom() const { return mFrom; }
    void SetFrom(const glm::vec3& v) { mFrom = v; }
    glm::vec3 GetTo() const { return mTo; }
    void SetTo(const glm::vec3& v) { mTo = v; }

    // Adds (or reuses) the tween on the object: from its present local position to `to`,
    // reset and playing forward. Completion events already on a reused tween stay.
    static TweenPosition* Begin(GameObject& object, float duration, const glm::vec3& to);

protected:
    void Apply(float easedFactor, bool isEnd) override;

private:
    glm::vec3 mFrom{0.0f};
    glm::vec3 mTo{0.0f};
};

} // namespace platform
