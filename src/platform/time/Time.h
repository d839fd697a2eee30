#pragma once

#include <cstdint>

namespace platform {

// The engine's clocks. DeltaTime is the real frame time times the time scale (inside a fixed
// step it is the fixed step); GameTime is the sum of scaled frame times, so a time scale of 0
// stops everything that runs on it.
class Time {
public:
    static constexpr float FixedStep = 0.02f;
    // A long stall is not replayed as a burst of fixed steps.
    static constexpr int MaxFixedStepsPerFrame = 8;

    float DeltaTime() const { return mInFixedStep ? FixedStep : mDeltaTime; }
    float UnscaledDeltaTime() const { return mUnscaledDeltaTime; }
    float FixedDeltaTime() const { return FixedStep; }
    float TimeScale() const { return mTimeScale; }
    // Negative scales are refused (kept unchanged).
    void SetTimeScale(float scale);
    double GameTime() const { return mGameTime; }
    double RealTime() const { return mRealTime; }
    uint64_t FrameCount() const { return mFrameCount; }
    bool InFixedStep() const { return mInFixedStep; }

    // Engine side: start a frame of the given real length; returns the number of fixed steps due.
    int BeginFrame(float unscaledDelta);
    void SetInFixedStep(bool inFixed) { mInFixedStep = inFixed; }

private:
    float mDeltaTime = 0.0f;
    float mUnscaledDeltaTime = 0.0f;
    float mTimeScale = 1.0f;
    double mGameTime = 0.0;
    double mRealTime = 0.0;
    double mFixedAccumulator = 0.0;
    uint64_t mFrameCount = 0;
    bool mInFixedStep = false;
};

} // namespace platform
