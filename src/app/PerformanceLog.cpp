#include "app/PerformanceLog.h"

#include "platform/Engine.h"
#include "tables/MathEvaluate.h"

void PerformanceLog::Update() {
    const platform::Time& time = GetEngine().GetTime();
    ++mFrames;
    mAccumulated += time.UnscaledDeltaTime();
    if (time.RealTime() > mNextUpdate) {
        if (mAccumulated > 0.0) {
            mFps = static_cast<float>(mFrames / mAccumulated);
        }
        mLabel = "fps: " + MathEvaluate::FormatNumber(mFps);
        mFrames = 0;
        mAccumulated = 0.0;
        mNextUpdate = time.RealTime() + UpdateInterval;
    }
}
