#pragma once

#include <glm/glm.hpp>

namespace platform {

class Input;

// The mouse wheel as a two-finger pinch, the same in every backend and in scenario scripts:
// each notch spreads (wheel turned away from the user) or closes the two fingers about a point
// by NotchSpan, in steps of at most MaxStepPixels a frame, and the fingers lift once the wheel
// has been still for EndFrames frames.
//
// Two rules keep a notch a clean zoom for a pinch reader that compares each frame with the
// last positions it saw:
// - the steps are small, so no step reads as a fast one-finger drag (a map fling);
// - a pinch begins with the fingers as far apart as the last wheel pinch left them, so its
//   first move is compared with where the fingers really were, and a second notch the same way
//   zooms on the same way. The span stays within MinHalfSpan..MaxHalfSpan; a pinch that would
//   leave it starts again from StartHalfSpan.
// Spans are in pixels per 720 of screen height (scaled by pixelScale); steps in screen pixels.
class WheelPinch {
public:
    static constexpr int FingerA = 1000;
    static constexpr int FingerB = 1001;
    static constexpr float StartHalfSpan = 200.0f;
    static constexpr float MinHalfSpan = 20.0f;
    static constexpr float MaxHalfSpan = 560.0f;
    // How far each finger moves per notch: beyond the interface's drag threshold, so that a
    // finger that came down on a button never clicks it.
    static constexpr float NotchSpan = 24.0f;
    static constexpr float MaxStepPixels = 6.0f;
    static constexpr int EndFrames = 15;

    // Notches about a screen point (pixels from the bottom left); clicks above 0 spread the
    // fingers. A pinch under way keeps its point.
    void Notch(Input& input, glm::vec2 at, int clicks, float pixelScale);
    // Once a frame, before the frame's touches are built: the next step, or the lift.
    void Advance(Input& input);
    // Lifts the fingers now (another gesture takes over); the span is remembered.
    void End(Input& input);
    // Forgets the fingers without lifting them (the input let go of every finger itself).
    void Drop();
    bool Active() const { return mActive; }

private:
    void Place(Input& input, bool down);

    bool mActive = false;
    bool mBegunThisFrame = false;
    glm::vec2 mCentre{0.0f};
    float mScale = 1.0f;
    float mHalfSpan = StartHalfSpan; // unscaled
    float mTargetHalfSpan = StartHalfSpan;
    int mStillFrames = 0;
};

} // namespace platform
