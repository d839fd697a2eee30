/*
 * Runs tweens on real scene objects by stepping whole frames and reading back the transform, alpha
 * or colour. A frame lasts 1/60 s, so frame counts convert directly into tween time. The tests
 * cover the end value and completion callback, time scale, delay, the target chosen for alpha,
 * repeating styles and easing curves. Where a final value is compared exactly, the frame count
 * runs past the duration.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UIFixture.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/TweenAlpha.h"
#include "platform/ui/TweenPosition.h"
#include "platform/ui/TweenScale.h"
#include "platform/ui/UIPanel.h"

using namespace platform;

TEST(UITween, PositionReachesItsEndExactlyAndCallsCompletionOnce) {
    UIFixture f;
    GameObject* o = f.Object("Mover", {0, 0});
    auto* tween = TweenPosition::Begin(*o, 0.5f, {100.0f, -40.0f, 0.0f});
    int finished = 0;
    tween->AddFinished([&] { ++finished; });
    f.Frames(15); // 0.25 s
    // Half of the 0.5 s has passed, so x is half of 100.
    EXPECT_NEAR(o->GetTransform().GetLocalPosition().x, 50.0f, 0.5f);
    EXPECT_TRUE(tween->IsPlaying());
    // 35 frames are about 0.58 s, past the end. The exact comparison requires the last step to be
    // clamped to the target, not to overshoot it.
    f.Frames(20);
    EXPECT_EQ(o->GetTransform().GetLocalPosition(), glm::vec3(100.0f, -40.0f, 0.0f));
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(tween->IsEnabled());
    tween->SetEnabled(true); // finished: enabling again plays nothing
    f.Frames(5);
    EXPECT_EQ(finished, 1);
    // The callback stays registered, so the reverse run brings the count to 2. It ends at the
    // origin, the position Begin took as its start.
    tween->PlayReverse();
    f.Frames(40);
    EXPECT_EQ(o->GetTransform().GetLocalPosition(), glm::vec3(0.0f));
    EXPECT_EQ(finished, 2);
}

TEST(UITween, TimeScaleZeroFreezesTweensUnlessTheyRunOnRealTime) {
    UIFixture f;
    GameObject* game = f.Object("Game", {0, 0});
    GameObject* real = f.Object("Real", {0, 0});
    auto* gameTween = TweenScale::Begin(*game, 1.0f, glm::vec3(2.0f));
    auto* realTween = TweenScale::Begin(*real, 1.0f, glm::vec3(2.0f));
    realTween->SetRealTime(true);
    f.engine.GetTime().SetTimeScale(0.0f);
    // Two seconds of real time but none of game time: the real-time tween finishes while the other
    // has not left its starting scale.
    f.Frames(120);
    EXPECT_EQ(game->GetTransform().GetLocalScale(), glm::vec3(1.0f));
    EXPECT_TRUE(gameTween->IsPlaying());
    EXPECT_EQ(real->GetTransform().GetLocalScale(), glm::vec3(2.0f));
    f.engine.GetTime().SetTimeScale(1.0f);
    // One frame more than the 1 s duration, which leaves room for rounding in the summed frame
    // times.
    f.Frames(61);
    EXPECT_EQ(game->GetTransform().GetLocalScale(), glm::vec3(2.0f));
}

TEST(UITween, DelayHoldsThePlaceThenRuns) {
    UIFixture f;
    GameObject* o = f.Object("Late", {5, 0});
    auto* tween = o->AddComponent<TweenPosition>();
    tween->SetFrom({0, 0, 0});
    tween->SetTo({60, 0, 0});
    tween->SetDuration(1.0f);
    tween->SetDelay(0.5f);
    // About 0.48 s, still inside the delay. The object stays at its own x of 5; the from value of
    // 0 is not applied before the delay ends.
    f.Frames(29);
    EXPECT_EQ(o->GetTransform().GetLocalPosition().x, 5.0f);
    f.Frames(31); // 1.0 s in: half-way
    // One second minus the 0.5 s delay is half of the duration, so x is near 30. A frame moves it
    // by 1 at an even pace, so the tolerance allows a shift of one frame.
    EXPECT_NEAR(o->GetTransform().GetLocalPosition().x, 30.0f, 1.1f);
    f.Frames(40);
    EXPECT_EQ(o->GetTransform().GetLocalPosition().x, 60.0f);
}

// The first object carries both a panel and a sprite. Only the panel may fade: if the sprite's own
// alpha changed too, it would be dimmed twice.
TEST(UITween, AlphaActsOnThePanelElseTheWidgetElseTheWorldSprite) {
    UIFixture f;
    GameObject* panelObject = f.Object("Panel", {0, 0});
    auto* panel = panelObject->AddComponent<UIPanel>();
    auto* panelSprite = panelObject->AddComponent<UISprite>();
    GameObject* widgetObject = f.Object("Widget", {0, 0});
    auto* widget = widgetObject->AddComponent<UISprite>();
    GameObject* world = f.engine.CreateObject("World");
    auto* renderer = world->AddComponent<SpriteRenderer>();

    TweenAlpha::Begin(*panelObject, 0.2f, 0.0f);
    TweenAlpha::Begin(*widgetObject, 0.2f, 0.25f);
    auto* fadeIn = TweenAlpha::Begin(*world, 0.2f, 0.5f);
    // Replaces the start value that Begin chose, so this one fades in from 0 to 0.5.
    fadeIn->SetFrom(0.0f);
    f.Frames(20);
    EXPECT_EQ(panel->GetAlpha(), 0.0f);
    EXPECT_EQ(panelSprite->GetAlpha(), 1.0f);
    EXPECT_EQ(widget->GetAlpha(), 0.25f);
    EXPECT_EQ(renderer->GetColor().a, 0.5f);
}

TEST(UITween, StylesLoopAndPingPong) {
    UIFixture f;
    GameObject* loop = f.Object("Loop", {0, 0});
    GameObject* ping = f.Object("Ping", {0, 0});
    auto* l = TweenPosition::Begin(*loop, 1.0f, {100, 0, 0});
    l->SetStyle(UITweenStyle::Loop);
    auto* p = TweenPosition::Begin(*ping, 1.0f, {100, 0, 0});
    p->SetStyle(UITweenStyle::PingPong);
    int finished = 0;
    l->AddFinished([&] { ++finished; });
    p->AddFinished([&] { ++finished; });
    // A quarter into the second pass, the loop has restarted and stands at 25, while the ping-pong
    // is on its way back from 100 at 75. Neither style counts the end of a pass as completion, so
    // the callbacks stay silent.
    f.Frames(75); // 1.25 s
    EXPECT_NEAR(loop->GetTransform().GetLocalPosition().x, 25.0f, 0.5f);
    EXPECT_NEAR(ping->GetTransform().GetLocalPosition().x, 75.0f, 0.5f);
    EXPECT_FALSE(p->IsForward());
    EXPECT_EQ(finished, 0);
    EXPECT_TRUE(l->IsPlaying());
}

TEST(UITween, EasingsStartAtZeroEndAtOneAndShapeTheMiddle) {
    struct Case {
        UIEasing easing;
        float quarter; // value at t = 0.25
    };
    // The quarter values follow from known curves: EaseIn is 1 - cos(pi/8), EaseOut is sin(pi/8)
    // and EaseInOut is (1 - cos(pi/4)) / 2. Bounce gives 7.5625 * 0.25 * 0.25, and BounceOut is
    // its mirror, 1 - Bounce(0.75).
    const std::vector<Case> cases = {
        {UIEasing::Linear, 0.25f},      {UIEasing::EaseIn, 0.0761205f},
        {UIEasing::EaseOut, 0.382683f}, {UIEasing::EaseInOut, 0.146447f},
        {UIEasing::Bounce, 0.472656f},  {UIEasing::BounceOut, 0.0273438f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.easing));
        // Both ends are compared exactly, because a tween can only land precisely on its from and
        // to values if the curve returns exactly 0 and 1.
        EXPECT_EQ(UITween::Ease(c.easing, 0.0f), 0.0f);
        EXPECT_EQ(UITween::Ease(c.easing, 1.0f), 1.0f);
        EXPECT_NEAR(UITween::Ease(c.easing, 0.25f), c.quarter, 1e-4f);
    }
}

// The callback adds a component to the object whose tween is just finishing, so the update must
// cope with the component list growing under it. Two runs of 0.1 s need about 12 frames; 20 leave
// a margin for the handover.
TEST(UITween, CompletionMayStartTheNextTween) {
    UIFixture f;
    GameObject* o = f.Object("Chain", {0, 0});
    auto* move = TweenPosition::Begin(*o, 0.1f, {10, 0, 0});
    bool second = false;
    move->AddFinished(
        [&] { TweenScale::Begin(*o, 0.1f, glm::vec3(3.0f))->AddFinished([&] { second = true; }); });
    f.Frames(20);
    EXPECT_TRUE(second);
    EXPECT_EQ(o->GetTransform().GetLocalScale(), glm::vec3(3.0f));
}
