#pragma once

#include <functional>
#include <vector>

#include "platform/object/Component.h"

namespace platform {

enum class UIEasing { Linear, EaseIn, EaseOut, EaseInOut, Bounce, BounceOut };
enum class UITweenStyle { Once, Loop, PingPong };

// The base of the interface tweens: a factor runs from 0 to 1 (forward) or back (reverse) over
// the duration, after a delay, on game time (so it stands still at time scale 0) or on real time,
// and the subclass applies from + (to − from) × eased factor. A tween plays while it is enabled;
// a Once tween that reaches its end applies the end value exactly, disables itself and calls
// its completion events once. Enabling a finished tween again plays nothing until it is reset or
// played in a direction with room to run.
//
// Easings: linear; easeIn (slow start), easeOut (slow end), easeInOut; bounce (lands on the end
// value with decaying bounces; also read as "bounceIn"); bounceOut (the mirror: bounces away
// from the start).
//
// Settings: duration, delay, easing, style ("once", "loop", "pingPong"), realTime, enabled
// (false: waits to be played), plus from and to in the subclass.
class UITween : public Component {
public:
    using FinishedEvent = std::function<void()>;

    void Configure(const Settings& settings) override;
    void Animate() override;

    float GetDuration() const { return mDuration; }
    void SetDuration(float seconds) { mDuration = seconds; }
    float GetDelay() const { return mDelay; }
    void SetDelay(float seconds);
    UIEasing GetEasing() const { return mEasing; }
    void SetEasing(UIEasing easing) { mEasing = easing; }
    UITweenStyle GetStyle() const { return mStyle; }
    void SetStyle(UITweenStyle style) { mStyle = style; }
    bool GetRealTime() const { return mRealTime; }
    void SetRealTime(bool realTime) { mRealTime = realTime; }

    // Playing. PlayForward and PlayReverse continue from the current factor in that direction
    // (and enable the tween); ResetToBeginning puts the factor at the start of the current
    // direction, applies that value and starts the delay again.
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    void Play(bool forward);
    void ResetToBeginning();
    // Jumps to a factor and applies it.
    void Sample(float factor);
    bool IsForward() const { return mForward; }
    float GetFactor() const { return mFactor; }
    // Enabled and not yet at the end of its direction.
    bool IsPlaying() const;

    // Completion events of a Once tween, in the order added; they may start other tweens.
    void AddFinished(FinishedEvent event);
    void ClearFinished() { mFinished.clear(); }

    // The easing curve: 0 at 0, exactly 1 at 1.
    static float Ease(UIEasing easing, float t);

protected:
    // Applies the value at an eased factor (0: from, 1: to; may overshoot 0..1 between them).
    virtual void Apply(float easedFactor, bool isEnd) = 0;

private:
    float mDuration = 1.0f;
    float mDelay = 0.0f;
    float mDelayLeft = 0.0f;
    float mFactor = 0.0f;
    UIEasing mEasing = UIEasing::Linear;
    UITweenStyle mStyle = UITweenStyle::Once;
    bool mForward = true;
    bool mRealTime = false;
    std::vector<FinishedEvent> mFinished;
};

} // namespace platform
