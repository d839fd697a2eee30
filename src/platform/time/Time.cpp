/*
 * Advances the game's clocks once per frame and works out how many fixed steps that frame owes.
 */
#include "platform/time/Time.h"

#include <cmath>

namespace platform {

void Time::SetTimeScale(float scale) {
    if (scale >= 0.0f && std::isfinite(scale)) {
        mTimeScale = scale;
    }
}

int Time::BeginFrame(float unscaledDelta) {
    if (!(unscaledDelta >= 0.0f) || !std::isfinite(unscaledDelta)) {
        unscaledDelta = 0.0f;
    }
    ++mFrameCount;
    mUnscaledDeltaTime = unscaledDelta;
    mDeltaTime = unscaledDelta * mTimeScale;
    mRealTime += unscaledDelta;
    mGameTime += mDeltaTime;
    mFixedAccumulator += mDeltaTime;
    int steps = 0;
    // A small tolerance keeps 1/60 frames from drifting a step late through rounding.
    while (mFixedAccumulator + 1e-7 >= FixedStep && steps < MaxFixedStepsPerFrame) {
        // The remainder carries over: a scaled delta of 0.05 gives two steps and leaves 0.01.
        mFixedAccumulator -= FixedStep;
        ++steps;
    }
    if (steps == MaxFixedStepsPerFrame && mFixedAccumulator > FixedStep) {
        // After 0.5 seconds, eight steps leave about 0.34, which is dropped.
        mFixedAccumulator = 0.0;
    }
    // The tolerance can take a step slightly early, leaving a tiny negative remainder.
    if (mFixedAccumulator < 0.0) {
        mFixedAccumulator = 0.0;
    }
    return steps;
}

} // namespace platform
