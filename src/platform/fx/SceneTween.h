#pragma once

#include <functional>
#include <vector>

#include "platform/object/Component.h"

namespace platform {

// The base of the scene-object tweens (ShakePosition, MoveTo). After its delay a tween runs for
// its time, both in game time (it stands still while the time scale is 0), and applies its
// subclass's value at each frame's animation phase. At the end it applies the end value exactly,
// calls its completion callbacks once, in the order added, and removes itself at the end of that
// frame. A tween whose object is destroyed first just goes with it; no callback is called.
//
// Settings: time (seconds, default 1), delay (seconds, default 0).
class SceneTween : public Component {
public:
    using CompleteCallback = std::function<void()>;

    void Configure(const Settings& settings) override;
    void Animate() override;

    float GetTime() const { return mTime; }
    void SetTime(float seconds);
    float GetDelay() const { return mDelay; }
    void SetDelay(float seconds);

    // Completion callbacks; they may start other tweens or destroy the object.
    void OnComplete(CompleteCallback callback);
    // Until the end is reached or Stop is called.
    bool IsRunning() const { return !mFinished; }
    // Ends the tween where it stands, without its callbacks, and removes it.
    void Stop();

protected:
    // Called when the delay is over, before the first Apply: capture the start.
    virtual void OnBegin() = 0;
    // The value at a fraction of the time, 0 (start) to 1 (end, applied exactly).
    virtual void Apply(float fraction) = 0;
    // Called by Stop after a tween has begun.
    virtual void OnStop() {}
    bool HasBegun() const { return mBegun; }

private:
    float mTime = 1.0f;
    float mDelay = 0.0f;
    double mElapsed = 0.0;
    bool mBegun = false;
    bool mFinished = false;
    std::vector<CompleteCallback> mCallbacks;
};

} // namespace platform
