/*
 * Feeds wheel clicks to Input and checks the two-finger pinch that it plays from them as touches.
 * InjectWheel queues the pinch, BeginFrame advances it, and WheelPinchActive tells when nothing of
 * it is left to play. Notch drives that loop and keeps the moving frames, from which the tests
 * check direction, step size, total travel and the limits of the span. Span measures the full
 * distance between the fingers, while the WheelPinch constants are per finger, hence the halving
 * in the checks.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/input/Input.h"

using namespace platform;

namespace {

// Distance between the wheel's two fingers in this frame's touches; -1 without them.
float Span(const Input& input) {
    const Touch* a = nullptr;
    const Touch* b = nullptr;
    for (const Touch& t : input.Touches()) {
        // Keeps the pointer found so far when the id differs, so the order of the touches does not
        // matter.
        a = t.fingerId == WheelPinch::FingerA ? &t : a;
        b = t.fingerId == WheelPinch::FingerB ? &t : b;
    }
    return a && b ? glm::distance(a->position, b->position) : -1.0f;
}

// One frame in which the fingers moved, with the span before and after it.
struct Move {
    float from;
    float to;
    float largestStep; // of either finger, in pixels
};

// Plays one wheel pinch of the given clicks to its lift and answers its moving frames.
std::vector<Move> Notch(Input& input, int clicks, float scale) {
    input.InjectWheel({640.0f, 360.0f}, clicks, scale);
    std::vector<Move> moves;
    float last = -1.0f;
    // The cap ends the loop if the pinch stays active, so a failure cannot hang the test.
    for (int frame = 0; frame < 400 && input.WheelPinchActive(); ++frame) {
        input.BeginFrame();
        float span = Span(input);
        float step = 0.0f;
        for (const Touch& t : input.Touches()) {
            step = std::max(step, glm::length(t.deltaPosition));
        }
        // Frames in other phases are not stored, but their span still goes into last. The first
        // move therefore starts from the span of the frame before it.
        if (!input.Touches().empty() && input.Touches()[0].phase == TouchPhase::Moved) {
            moves.push_back({last, span, step});
        }
        last = span;
    }
    input.BeginFrame(); // the lift
    return moves;
}

} // namespace

TEST(WheelPinch, NotchesMoveInSmallStepsAndEachPinchStartsWhereTheLastEnded) {
    struct Case {
        float scale;
        std::vector<int> notches;
    };
    const Case cases[] = {
        {1.0f, {1, 1, 1}}, {1.0f, {-1, -1, -1}}, {1.0f, {1, -1, -1, 1}},
        {2.0f, {3, -2}},   {0.5f, {1, 1}},       {1.0f, {-4, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases);
        Input input;
        float lastEnd = -1.0f;
        for (int clicks : c.notches) {
            std::vector<Move> moves = Notch(input, clicks, c.scale);
            ASSERT_FALSE(moves.empty());
            // The first move goes the notch's way from where the previous pinch left off.
            if (lastEnd > 0.0f) {
                // Skipped for the first pinch of a case, where lastEnd is still -1.
                EXPECT_NEAR(moves.front().from, lastEnd, 1e-3f);
            }
            for (const Move& m : moves) {
                // Positive clicks must widen the span in every moving frame and negative ones
                // narrow it.
                EXPECT_EQ(m.to > m.from, clicks > 0);
                EXPECT_LE(m.largestStep, WheelPinch::MaxStepPixels + 1e-3f);
            }
            float total = (moves.back().to - moves.front().from) / 2.0f;
            // Half the change in span is the travel of one finger. With scale 2 and 3 clicks it
            // must be 6 times NotchSpan, with -2 clicks it is -4 times.
            EXPECT_NEAR(total, WheelPinch::NotchSpan * c.scale * clicks, 1e-2f);
            lastEnd = moves.back().to;
            EXPECT_FALSE(input.WheelPinchActive());
        }
    }
}

TEST(WheelPinch, SpanStaysInItsRangeAndStartsAgainInTheMiddle) {
    Input input;
    float largest = 0.0f;
    bool restarted = false;
    for (int i = 0; i < 40; ++i) {
        std::vector<Move> moves = Notch(input, 1, 1.0f);
        ASSERT_FALSE(moves.empty());
        largest = std::max(largest, moves.back().to / 2.0f);
        restarted =
            restarted || std::abs(moves.front().from / 2.0f - WheelPinch::StartHalfSpan) < 1e-3f;
    }
    EXPECT_LE(largest, WheelPinch::MaxHalfSpan + 1e-3f);
    EXPECT_TRUE(restarted);
    // One notch turned inside a pinch beyond the range only goes as far as the range.
    input.InjectWheel({640.0f, 360.0f}, -100, 1.0f);
    for (int i = 0; i < 400 && input.WheelPinchActive(); ++i) {
        input.BeginFrame();
        // Span answers -1 when a finger is absent, which would fail the lower bound on frames
        // without the pinch.
        if (input.TouchCount() == 2) {
            EXPECT_GE(Span(input) / 2.0f, WheelPinch::MinHalfSpan - 1e-3f);
        }
    }
}

TEST(WheelPinch, ReleasingEveryFingerForgetsThePinch) {
    Input input;
    input.InjectWheel({100.0f, 100.0f}, 1, 1.0f);
    input.BeginFrame();
    input.ReleaseAll();
    EXPECT_FALSE(input.WheelPinchActive());
    // The pinch is forgotten at once, but the touches end over frames: this one shows them as
    // Canceled and the next has none.
    input.BeginFrame();
    EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Canceled);
    input.BeginFrame();
    EXPECT_EQ(input.TouchCount(), 0);
    // The next notch begins a fresh pinch.
    input.InjectWheel({100.0f, 100.0f}, 1, 1.0f);
    input.BeginFrame();
    ASSERT_EQ(input.TouchCount(), 2);
    EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Began);
}
