#pragma once

#include <algorithm>
#include <string>

#include <glm/glm.hpp>

#include "platform/object/Component.h"
#include "platform/object/Weak.h"

namespace platform {

class UILabel;

// A text that floats over a world object (a head shot over a unit): each layout pass it places
// its object at the target's screen position through the main camera, plus worldOffset (world
// units, before projecting) and pixelOffset (design pixels), rising by riseDistance design pixels
// over its lifetime and fading out over the last fadeFraction of it; then it destroys its object.
// When the target dies the text stays where it last was and finishes its life. Game time by
// default, so it stands still while the game is paused.
//
// Renderer: nothing of its own; it drives the UILabel on its object (or below it).
//
// Settings: lifetime, riseDistance, fadeFraction, worldOffset ("x y z"), pixelOffset ("x y"),
// realTime.
class UIFloatingText : public Component {
public:
    void Configure(const Settings& settings) override;
    void Animate() override;

    // Shows a text in a colour for a number of seconds, starting the life again.
    void Show(const std::string& text, const glm::vec4& color, float seconds);

    void SetTarget(GameObject* target);
    GameObject* GetTarget() const { return mTarget.Get(); }
    float GetLifetime() const { return mLifetime; }
    void SetLifetime(float seconds) { mLifetime = seconds; }
    float GetAge() const { return mAge; }
    float GetRiseDistance() const { return mRise; }
    void SetRiseDistance(float px) { mRise = px; }
    float GetFadeFraction() const { return mFadeFraction; }
    void SetFadeFraction(float fraction) { mFadeFraction = std::clamp(fraction, 0.0f, 1.0f); }
    void SetWorldOffset(const glm::vec3& offset) { mWorldOffset = offset; }
    void SetPixelOffset(const glm::vec2& offset) { mPixelOffset = offset; }
    void SetRealTime(bool realTime) { mRealTime = realTime; }

    // Places the object for the present age without advancing it (the layout pass).
    void Place();
    UILabel* GetLabel() const;

private:
    Weak<GameObject> mTarget;
    glm::vec3 mLastTarget{0.0f};
    bool mHasLastTarget = false;
    glm::vec3 mWorldOffset{0.0f};
    glm::vec2 mPixelOffset{0.0f};
    float mLifetime = 1.0f;
    float mRise = 60.0f;
    float mFadeFraction = 0.5f;
    float mAge = 0.0f;
    float mBaseAlpha = 1.0f;
    bool mRealTime = false;
    bool mDone = false;
};

} // namespace platform
