#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "platform/fx/SceneTween.h"

namespace platform {

class GameObject;

// Shakes its object's local position for a time and then puts it back: each frame the object
// stands at its place plus a random offset of up to `amount` on each axis, shrinking to nothing
// over the time (a castle taking a hit). A shake never leaves its object displaced: stopped,
// removed or replaced, it restores the place it started from.
//
// Settings: amount ("x y z", default "0.1 0.1 0"), plus the SceneTween settings.
class ShakePosition : public SceneTween {
public:
    void Configure(const Settings& settings) override;
    void OnDestroy() override;

    glm::vec3 GetAmount() const { return mAmount; }
    void SetAmount(const glm::vec3& amount) { mAmount = amount; }

    // Starts a shake on the object. A shake already running there is stopped first (its
    // callbacks are not called), so the new one starts from the object's true place.
    static ShakePosition* Begin(GameObject& object, const glm::vec3& amount, float time);

protected:
    void OnBegin() override;
    void Apply(float fraction) override;
    void OnStop() override;

private:
    float NextUnit(); // in [-1, 1]

    glm::vec3 mAmount{0.1f, 0.1f, 0.0f};
    glm::vec3 mOrigin{0.0f};
    // Its own generator, so shaking leaves the game's random sequence alone.
    uint32_t mNoise = 0;
};

} // namespace platform
