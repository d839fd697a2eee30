/*
 * Plays wheel notches as two injected fingers, set left and right of a centre point. Notch puts
 * them down and shifts a target half span; Advance walks the current half span toward it frame by
 * frame, then counts still frames until End lifts the fingers.
 */
#include "platform/input/WheelPinch.h"

#include <algorithm>
#include <cmath>

#include "platform/input/Input.h"

namespace platform {

void WheelPinch::Place(Input& input, bool down) {
    glm::vec2 offset{mHalfSpan * mScale, 0.0f};
    if (down) {
        input.InjectTouchDown(FingerA, mCentre + offset);
        input.InjectTouchDown(FingerB, mCentre - offset);
    } else {
        input.InjectTouchMove(FingerA, mCentre + offset);
        input.InjectTouchMove(FingerB, mCentre - offset);
    }
}

void WheelPinch::Notch(Input& input, glm::vec2 at, int clicks, float pixelScale) {
    if (clicks == 0) {
        return;
    }
    float change = NotchSpan * static_cast<float>(clicks);
    if (!mActive) {
        mScale = std::max(pixelScale, 0.01f);
        mCentre = at;
        // With a half span of 550, one click outward would give 574, above 560, so the pinch
        // restarts at 200 and heads for 224.
        float target = mHalfSpan + change;
        if (target < MinHalfSpan || target > MaxHalfSpan) {
            mHalfSpan = StartHalfSpan;
        }
        mTargetHalfSpan = mHalfSpan;
        mActive = true;
        mBegunThisFrame = true;
        Place(input, true);
    }
    // Adds to the target, not the current span, so quick notches add up.
    mTargetHalfSpan = std::clamp(mTargetHalfSpan + change, MinHalfSpan, MaxHalfSpan);
    mStillFrames = 0;
}

void WheelPinch::Advance(Input& input) {
    if (!mActive) {
        return;
    }
    // The fingers go down in one frame and move from the next, so that a reader sees them
    // begin before they move.
    if (mBegunThisFrame) {
        mBegunThisFrame = false;
        return;
    }
    if (mTargetHalfSpan != mHalfSpan) {
        // Turns the screen pixel limit into unscaled units: at scale 2 a step is 3 units, and a
        // notch of 24 takes 8 frames.
        float maxStep = MaxStepPixels / mScale;
        float step = std::clamp(mTargetHalfSpan - mHalfSpan, -maxStep, maxStep);
        mHalfSpan =
            std::abs(mTargetHalfSpan - mHalfSpan) <= maxStep ? mTargetHalfSpan : mHalfSpan + step;
        Place(input, false);
        return;
    }
    if (++mStillFrames >= EndFrames) {
        End(input);
    }
}

void WheelPinch::End(Input& input) {
    if (!mActive) {
        return;
    }
    glm::vec2 offset{mHalfSpan * mScale, 0.0f};
    input.InjectTouchUp(FingerA, mCentre + offset);
    input.InjectTouchUp(FingerB, mCentre - offset);
    mActive = false;
    // Steps not yet made are discarded, so the next pinch starts from the span actually shown.
    mTargetHalfSpan = mHalfSpan;
}

void WheelPinch::Drop() {
    mActive = false;
    mTargetHalfSpan = mHalfSpan;
}

} // namespace platform
