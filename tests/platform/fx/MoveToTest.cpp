/*
 * Checks the easing curves by themselves, then moves built on them in a headless engine. A test
 * begins a move, runs a known number of fixed-length frames and compares the position and the
 * number of completions, so timing is exact and needs no real waiting. MoveTo works as a component
 * on the moved object, which is why replacing a move, pausing the game and destroying the object
 * are tested as well.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/Engine.h"
#include "platform/fx/EaseType.h"
#include "platform/fx/MoveTo.h"

using namespace platform;

namespace {

// Headless frames are 1/60 s, so 30 frames make the 0.5 s the moves here take.
constexpr int FramesInHalfASecond = 30;

void RunFrames(Engine& e, int frames) {
    for (int i = 0; i < frames; ++i) {
        e.RunFrame();
    }
}

} // namespace

// The ends are compared exactly, because a curve ending slightly off 1 would leave a move beside
// its target. Input outside 0 to 1 is clamped.
TEST(EaseType, EveryCurveStartsAtZeroAndEndsExactlyAtOne) {
    for (EaseType e : {EaseType::Linear, EaseType::EaseIn, EaseType::EaseOut, EaseType::EaseInOut,
                       EaseType::Bounce}) {
        SCOPED_TRACE(static_cast<int>(e));
        EXPECT_EQ(Ease(e, 0.0f), 0.0f);
        EXPECT_EQ(Ease(e, 1.0f), 1.0f);
        EXPECT_EQ(Ease(e, -0.5f), 0.0f);
        EXPECT_EQ(Ease(e, 2.0f), 1.0f);
        for (int i = 1; i < 100; ++i) {
            float v = Ease(e, static_cast<float>(i) / 100.0f);
            EXPECT_GE(v, 0.0f);
            // The slack allows for float rounding just above 1; below 0 none is allowed.
            EXPECT_LE(v, 1.0f + 1e-6f);
        }
    }
    // At half time EaseIn gives 0.5 * 0.5 = 0.25, and EaseOut is its mirror, 1 - 0.25 = 0.75.
    EXPECT_FLOAT_EQ(Ease(EaseType::EaseIn, 0.5f), 0.25f);
    EXPECT_FLOAT_EQ(Ease(EaseType::EaseOut, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(Ease(EaseType::EaseInOut, 0.5f), 0.5f);
}

// The curve is laid out in parts of 1 / 2.75: it lands at about 0.364 and 0.727 of the time, and
// midway between them, at about 0.545, it has dropped back to 0.75.
TEST(EaseType, BounceTouchesTheEndEarlyAndBouncesBackDown) {
    EXPECT_NEAR(Ease(EaseType::Bounce, 1.0f / 2.75f), 1.0f, 1e-5f);  // first landing
    EXPECT_NEAR(Ease(EaseType::Bounce, 2.0f / 2.75f), 1.0f, 1e-5f);  // second
    EXPECT_NEAR(Ease(EaseType::Bounce, 1.5f / 2.75f), 0.75f, 1e-5f); // top of the first bounce
    EXPECT_NEAR(Ease(EaseType::Bounce, 0.99f), 1.0f, 0.01f);
    EXPECT_LT(Ease(EaseType::Bounce, 0.99f), 1.0f);
}

TEST(EaseType, ParsesSettingNamesIgnoringCase) {
    EXPECT_EQ(ParseEaseType("linear"), EaseType::Linear);
    EXPECT_EQ(ParseEaseType("easeIn"), EaseType::EaseIn);
    EXPECT_EQ(ParseEaseType("EASEOUT"), EaseType::EaseOut);
    EXPECT_EQ(ParseEaseType("easeInOut"), EaseType::EaseInOut);
    EXPECT_EQ(ParseEaseType("bounce"), EaseType::Bounce);
    // Unknown and empty names answer none instead of a default curve, so the caller decides what
    // to do.
    EXPECT_EQ(ParseEaseType("spring"), std::nullopt);
    EXPECT_EQ(ParseEaseType(""), std::nullopt);
}

TEST(MoveTo, ReachesTheTargetExactlyWhenItsGameTimeIsUpAndCompletesOnce) {
    const glm::vec3 target{3.0f, -1.5f, 0.25f};
    for (EaseType ease : {EaseType::Linear, EaseType::EaseIn, EaseType::EaseOut,
                          EaseType::EaseInOut, EaseType::Bounce}) {
        SCOPED_TRACE(static_cast<int>(ease));
        Engine e;
        GameObject* o = e.CreateObject("Stone");
        o->GetTransform().SetPosition({-1.0f, 2.0f, 0.0f});
        int completed = 0;
        MoveTo::Begin(*o, target, 0.5f, ease)->OnComplete([&] { ++completed; });
        // One frame short of the full time: the move must be neither at its target nor complete.
        RunFrames(e, FramesInHalfASecond - 1);
        EXPECT_NE(o->GetTransform().GetPosition(), target);
        EXPECT_EQ(completed, 0);
        RunFrames(e, 1);
        // Exact equality holds only if the last step sets the target itself instead of a rounded
        // interpolation.
        EXPECT_EQ(o->GetTransform().GetPosition(), target);
        EXPECT_EQ(completed, 1);
        // The extra frames would show a second completion or a drift past the target.
        RunFrames(e, 10);
        EXPECT_EQ(completed, 1);
        EXPECT_EQ(o->GetTransform().GetPosition(), target);
        EXPECT_EQ(o->GetComponent<MoveTo>(), nullptr); // removed itself
    }
}

TEST(MoveTo, LinearMoveIsHalfwayAtHalfTime) {
    Engine e;
    GameObject* o = e.CreateObject("O");
    MoveTo::Begin(*o, {2.0f, 4.0f, 0.0f}, 0.5f);
    // 15 frames are 0.25 s of 0.5 s, so the object is half of (2, 4) along, at (1, 2).
    RunFrames(e, FramesInHalfASecond / 2);
    glm::vec3 p = o->GetTransform().GetPosition();
    EXPECT_NEAR(p.x, 1.0f, 1e-4f);
    EXPECT_NEAR(p.y, 2.0f, 1e-4f);
}

TEST(MoveTo, StandsStillWhileTimeScaleIsZero) {
    Engine e;
    GameObject* o = e.CreateObject("O");
    int completed = 0;
    MoveTo::Begin(*o, {2.0f, 0.0f, 0.0f}, 0.5f)->OnComplete([&] { ++completed; });
    RunFrames(e, 10);
    glm::vec3 paused = o->GetTransform().GetPosition();
    // Makes sure the move was under way, otherwise standing still below would prove nothing.
    EXPECT_GT(paused.x, 0.0f);
    e.GetTime().SetTimeScale(0.0f);
    // 200 frames would be over 3 s at normal scale, far beyond the end of the move.
    RunFrames(e, 200);
    EXPECT_EQ(o->GetTransform().GetPosition(), paused);
    EXPECT_EQ(completed, 0);
    e.GetTime().SetTimeScale(1.0f);
    // Only the 20 frames still owed are run, so paused time must not have counted and progress
    // must not have been lost.
    RunFrames(e, FramesInHalfASecond - 10);
    EXPECT_EQ(o->GetTransform().GetPosition(), glm::vec3(2.0f, 0.0f, 0.0f));
    EXPECT_EQ(completed, 1);
}

TEST(MoveTo, DelayWaitsOnGameTimeAndStartsFromWhereTheObjectThenStands) {
    Engine e;
    GameObject* o = e.CreateObject("O");
    MoveTo* move = MoveTo::Begin(*o, {1.0f, 0.0f, 0.0f}, 0.5f);
    move->SetDelay(0.25f);
    RunFrames(e, 10);
    EXPECT_EQ(o->GetTransform().GetPosition(), glm::vec3(0.0f));
    o->GetTransform().SetPosition({-1.0f, 0.0f, 0.0f}); // moved by someone else meanwhile
    // 5 frames use up the rest of the 15-frame delay and 15 more make half the move. A start taken
    // at Begin, from x = 0, would give 0.5 here instead of 0.
    RunFrames(e, 5 + FramesInHalfASecond / 2);
    EXPECT_NEAR(o->GetTransform().GetPosition().x, 0.0f, 1e-4f); // halfway from -1 to 1
    RunFrames(e, FramesInHalfASecond / 2);
    EXPECT_EQ(o->GetTransform().GetPosition(), glm::vec3(1.0f, 0.0f, 0.0f));
}

// A duration of zero must not be divided by: the position has to come out as the target, not as
// NaN.
TEST(MoveTo, ZeroTimeJumpsOnTheFirstFrameAndCompletesOnce) {
    Engine e;
    GameObject* o = e.CreateObject("O");
    int completed = 0;
    MoveTo::Begin(*o, {5.0f, 5.0f, 5.0f}, 0.0f)->OnComplete([&] { ++completed; });
    RunFrames(e, 3);
    EXPECT_EQ(o->GetTransform().GetPosition(), glm::vec3(5.0f));
    EXPECT_EQ(completed, 1);
}

// The parent stands at x = 10 with scale 2, so local x = 1 is world 10 + 2 * 1 = 12 and both
// children end at the same world x. The world target goes through the parent's transform and is
// compared with a tolerance, while the local one is set directly and must match exactly.
TEST(MoveTo, WorldTargetUnderAMovedParentAndLocalTarget) {
    Engine e;
    GameObject* parent = e.CreateObject("P");
    parent->GetTransform().SetPosition({10.0f, 0.0f, 0.0f});
    parent->GetTransform().SetLocalScale({2.0f, 2.0f, 1.0f});
    GameObject* world = e.CreateObject("World", parent);
    GameObject* local = e.CreateObject("Local", parent);
    MoveTo::Begin(*world, {12.0f, 1.0f, 0.0f}, 0.5f);
    MoveTo::Begin(*local, {1.0f, 1.0f, 0.0f}, 0.5f)->SetLocal(true);
    RunFrames(e, FramesInHalfASecond);
    glm::vec3 w = world->GetTransform().GetPosition();
    EXPECT_NEAR(w.x, 12.0f, 1e-5f);
    EXPECT_NEAR(w.y, 1.0f, 1e-5f);
    EXPECT_EQ(local->GetTransform().GetLocalPosition(), glm::vec3(1.0f, 1.0f, 0.0f));
    EXPECT_NEAR(local->GetTransform().GetPosition().x, 12.0f, 1e-5f);
}

TEST(MoveTo, ANewMoveReplacesTheRunningOneWithoutItsCallback) {
    Engine e;
    GameObject* o = e.CreateObject("O");
    // Keeps which callbacks ran, not just how many, so a call from the replaced move would show up
    // as a 1.
    std::vector<int> done;
    MoveTo::Begin(*o, {10.0f, 0.0f, 0.0f}, 0.5f)->OnComplete([&] { done.push_back(1); });
    RunFrames(e, 15);
    // The new move keeps this x as its target, so any remaining pull from the old move towards x =
    // 10 would show in the final position.
    float from = o->GetTransform().GetPosition().x;
    MoveTo::Begin(*o, {from, 3.0f, 0.0f}, 0.5f)->OnComplete([&] { done.push_back(2); });
    RunFrames(e, FramesInHalfASecond + 5);
    EXPECT_EQ(done, std::vector<int>{2});
    EXPECT_EQ(o->GetTransform().GetPosition(), glm::vec3(from, 3.0f, 0.0f));
}

TEST(MoveTo, CallbacksMayChainMovesOrDestroyTheObject) {
    Engine e;
    GameObject* o = e.CreateObject("O");
    // Tells whether the object is alive without touching o, which dangles once the object is
    // destroyed.
    Weak<GameObject> handle = o->GetWeak();
    int steps = 0;
    MoveTo::Begin(*o, {1.0f, 0.0f, 0.0f}, 0.5f)->OnComplete([&] {
        ++steps;
        // Begun while the first move is still completing, so the clean-up of the finished move
        // must not take this one with it. The inner lambda refers to the test's own variables, not
        // to the outer lambda, and stays valid after that one is gone.
        MoveTo::Begin(*o, {1.0f, 1.0f, 0.0f}, 0.5f)->OnComplete([&] {
            ++steps;
            // Destroys the object, and with it the running MoveTo, from inside that component's
            // own callback; nothing may touch either afterwards.
            e.DestroyImmediate(o);
        });
    });
    RunFrames(e, FramesInHalfASecond);
    EXPECT_EQ(steps, 1);
    EXPECT_TRUE(handle.IsAlive());
    RunFrames(e, FramesInHalfASecond + 5);
    EXPECT_EQ(steps, 2);
    EXPECT_FALSE(handle.IsAlive());
}

TEST(MoveTo, DestroyingTheObjectMidMoveCallsNothing) {
    Engine e;
    GameObject* o = e.CreateObject("O");
    GameObject* child = e.CreateObject("Child", o);
    int completed = 0;
    MoveTo::Begin(*o, {1.0f, 0.0f, 0.0f}, 0.5f)->OnComplete([&] { ++completed; });
    MoveTo::Begin(*child, {1.0f, 0.0f, 0.0f}, 0.5f)->OnComplete([&] { ++completed; });
    RunFrames(e, 10);
    // Only the parent is destroyed, 10 frames into 30. The child goes with it, so its callback
    // must stay silent too.
    e.Destroy(o);
    RunFrames(e, FramesInHalfASecond * 2);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(e.FindObject("O"), nullptr);
}
