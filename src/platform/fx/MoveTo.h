#pragma once

#include <glm/glm.hpp>

#include "platform/fx/EaseType.h"
#include "platform/fx/SceneTween.h"

namespace platform {

class GameObject;

// Moves its object from where it stands when the tween begins (after its delay) to a point over
// its time, along an easing curve; the end point is set exactly. The point is a world position,
// or a local one with isLocal.
//
// Settings: to ("x y z"), easeType ("linear", "easeIn", "easeOut", "easeInOut", "bounce";
// default linear), isLocal (default false), plus the SceneTween settings.
class MoveTo : public SceneTween {
public:
    void Configure(const Settings& settings) override;

    glm::vec3 GetTarget() const { return mTo; }
    void SetTarget(const glm::vec3& to) { mTo = to; }
    EaseType GetEaseType() const { return mEase; }
    void SetEaseType(EaseType ease) { mEase = ease; }
    bool IsLocal() const { return mIsLocal; }
    void SetLocal(bool local) { mIsLocal = local; }

    // Starts a move on the object. A move already running there is stopped where it stands
    // (its callbacks are not called), and the new one starts from that place.
    static MoveTo* Begin(GameObject& object, const glm::vec3& to, float time,
                         EaseType ease = EaseType::Linear);

protected:
    void OnBegin() override;
    void Apply(float fraction) override;

private:
    glm::vec3 Place() const;
    void Place(const glm::vec3& p);

    glm::vec3 mTo{0.0f};
    glm::vec3 mFrom{0.0f};
    EaseType mEase = EaseType::Linear;
    bool mIsLocal = false;
};

} // namespace platform
