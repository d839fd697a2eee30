#pragma once

#include <glm/glm.hpp>

#include "platform/ui/UITween.h"

namespace platform {

class GameObject;

// Scales its object (local scale) from → to, e.g. a panel popping in from 0 to 1.
// Renderer: nothing; the object's scale changes.
// Settings: from, to ("x y z", default "1 1 1"), plus the UITween settings.
class TweenScale : public UITween {
public:
    void Configure(const Settings& settings) override;

    glm::vec3 GetFrom() const { return mFrom; }
    void SetFrom(const glm::vec3& v) { mFrom = v; }
    glm::vec3 GetTo() const { return mTo; }
    void SetTo(const glm::vec3& v) { mTo = v; }

    // Adds (or reuses) the tween: from the present local scale to `to`, reset, playing forward.
    static TweenScale* Begin(GameObject& object, float duration, const glm::vec3& to);

protected:
    void Apply(float easedFactor, bool isEnd) override;

private:
    glm::vec3 mFrom{1.0f};
    glm::vec3 mTo{1.0f};
};

} // namespace platform
