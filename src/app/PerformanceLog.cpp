/*
 * Averages the frame rate over each interval instead of taking it from single frames: 30 frames in
 * 0.5 seconds give 60.
 */
#include "app/PerformanceLog.h"

#include "platform/Engine.h"
#include "platform/ui/UILabel.h"
#include "tables/MathEvaluate.h"

void PerformanceLog::Update() {
    const platform::Time& time = GetEngine().GetTime();
    ++mFrames;
    mAccumulated += time.UnscaledDeltaTime();
    if (time.RealTime() > mNextUpdate) {
        // Without accumulated time the previous rate stays, which avoids dividing by zero.
        if (mAccumulated > 0.0) {
            mFps = static_cast<float>(mFrames / mAccumulated);
        }
        mLabel = "fps: " + MathEvaluate::FormatNumber(mFps);
        mFrames = 0;
        mAccumulated = 0.0;
        mNextUpdate = time.RealTime() + UpdateInterval;
    }
    if (platform::UILabel* label = GetComponent<platform::UILabel>()) {
        if (label->GetText() != mLabel) {
            label->SetText(mLabel);
        }
    }
}
