/*
 * Runs a tween's clock: Animate adds up frame time, waits out the delay, feeds fractions to the
 * subclass and finishes once. Both Stop and a normal end set mFinished, which blocks any further
 * step.
 */
#include "platform/fx/SceneTween.h"

#include <cmath>
#include <utility>

#include "platform/Engine.h"
#include "platform/object/Settings.h"

namespace platform {

namespace {

float NonNegative(float seconds) {
    return std::isfinite(seconds) && seconds > 0.0f ? seconds : 0.0f;
}

} // namespace

void SceneTween::Configure(const Settings& s) {
    SetTime(s.GetFloat("time", mTime));
    SetDelay(s.GetFloat("delay", mDelay));
}

void SceneTween::SetTime(float seconds) {
    mTime = NonNegative(seconds);
}

void SceneTween::SetDelay(float seconds) {
    mDelay = NonNegative(seconds);
}

void SceneTween::OnComplete(CompleteCallback callback) {
    if (callback) {
        mCallbacks.push_back(std::move(callback));
    }
}

void SceneTween::Stop() {
    if (mFinished) {
        return;
    }
    mFinished = true;
    mCallbacks.clear();
    // Before the start was captured there is nothing for a subclass to undo.
    if (mBegun) {
        OnStop();
    }
    GetEngine().Destroy(this);
}

void SceneTween::Animate() {
    if (mFinished) {
        return;
    }
    float dt = GetEngine().GetTime().DeltaTime();
    if (!(dt > 0.0f)) {
        return; // paused: not even a shake draws a new offset
    }
    mElapsed += dt;
    if (mElapsed < mDelay) {
        return;
    }
    if (!mBegun) {
        mBegun = true;
        OnBegin();
    }
    // Time past the delay counts: with delay 1, time 2 and 1.5 elapsed, the fraction is 0.25.
    double run = mElapsed - mDelay;
    // Frame times summed in floating point land a hair short of the time they add up to.
    bool done = mTime <= 0.0f || run >= static_cast<double>(mTime) - 1e-6;
    Apply(done ? 1.0f : static_cast<float>(run / mTime));
    if (!done) {
        return;
    }
    mFinished = true;
    GetEngine().Destroy(this);
    // Moved out first, so a callback that adds another to this tween cannot alter the list being
    // walked.
    auto callbacks = std::move(mCallbacks);
    mCallbacks.clear();
    for (auto& callback : callbacks) {
        callback();
    }
}

} // namespace platform
