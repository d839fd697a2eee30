/*
 * Tests the loading curtain, whose two wings slide between offsets of 0.76, apart, and 0.253,
 * covering the screen. SetAnimation(true) closes it and SetAnimation(false) opens it; the state
 * reads 0 while closing, 1 while opening and -1 when idle. A request made during a movement is
 * kept as the pending state and starts after a wait once the curtain is idle. Movement and queue
 * are tested on a small template, and the blocking of touches on the shipped curtain.
 */
#include <gtest/gtest.h>

#include <functional>

#include "FrameFixture.h"
#include "platform/ui/UIAnchor.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/UITexture.h"
#include "ui/UIPanelLoading.h"

namespace {

// Both anchors start at offset 0 and the texts are visible, so the open position and the zero
// alphas seen after creation must come from the panel itself.
constexpr const char* LoadingXml = R"(<object name="UIPanelLoading">
    <UIPanel depth="100"/>
    <UIPanelLoading/>
    <object name="leftBackground"><UIAnchor relativeOffset="0 0"/><UISprite sprite="L"/></object>
    <object name="rightBackground"><UIAnchor relativeOffset="0 0"/><UISprite sprite="R"/></object>
    <object name="logoTexture"><UITexture texture="Logo"/></object>
    <object name="fontAlphaA"><UISprite sprite="A"/></object>
    <object name="fontAlphaB"><UISprite sprite="B"/></object>
    <object name="tips"><UILabel text="old tip"/></object>
    <object name="loading"><UILabel text="Loading"/></object>
  </object>)";

class UIPanelLoadingTest : public ::testing::Test {
protected:
    UIPanelLoadingTest() {
        fx.AddTemplate("UIPanel/UIPanelLoading", LoadingXml);
        fx.Boot();
        curtain = fx.ui->GetUIPanel<UIPanelLoading>(true);
    }
    // Returns the number of frames run. Call it after SetAnimation, which leaves -1 at once; on an
    // idle curtain there is nothing to wait for.
    int RunUntilIdle() {
        return fx.FramesUntil([this] { return curtain->GetState() == -1; });
    }

    frame_test::FrameEngine fx;
    UIPanelLoading* curtain = nullptr;
};

TEST_F(UIPanelLoadingTest, InitOpensTheCurtainAndHidesItsTexts) {
    ASSERT_NE(curtain, nullptr);
    ASSERT_TRUE(curtain->leftBackground && curtain->rightBackground && curtain->logoTexture &&
                curtain->fontAlphaA && curtain->fontAlphaB && curtain->tips && curtain->loading);
    EXPECT_FLOAT_EQ(curtain->LeftOffset(), -0.76f);
    EXPECT_FLOAT_EQ(curtain->RightOffset(), 0.76f);
    EXPECT_EQ(curtain->tips->GetAlpha(), 0.0f);
    EXPECT_EQ(curtain->logoTexture->GetAlpha(), 0.0f);
    EXPECT_EQ(curtain->GetState(), -1);
    // IsOpen is true when the curtain covers the screen, so it is false here with the wings apart.
    EXPECT_FALSE(curtain->IsOpen());
    // Jumps straight to the covering position and shows the texts, with no frame in between.
    curtain->SetVis();
    EXPECT_FLOAT_EQ(curtain->LeftOffset(), -0.253f);
    EXPECT_EQ(curtain->loading->GetAlpha(), 1.0f);
}

TEST_F(UIPanelLoadingTest, ClosingCoversTheScreenInAboutFourTenthsOfASecond) {
    curtain->SetAnimation(true);
    EXPECT_EQ(curtain->GetState(), 0);
    // At 1.2 a second the wing has covered 0.24 of its 0.507 and stands near -0.52.
    fx.Frames(12); // 0.2 s: half way
    EXPECT_GT(curtain->LeftOffset(), -0.76f);
    EXPECT_LT(curtain->LeftOffset(), -0.253f);
    EXPECT_FLOAT_EQ(curtain->RightOffset(), -curtain->LeftOffset());
    EXPECT_GT(curtain->fontAlphaA->GetAlpha(), 0.0f);
    EXPECT_FALSE(curtain->IsOpen());
    int more = RunUntilIdle();
    EXPECT_NEAR(12 + more, 26, 1); // 0.507 / 1.2 s
    // Compared exactly: 26 steps of 0.02 make 0.52, more than the 0.507 to travel, so the last
    // step has to stop on the end value.
    EXPECT_EQ(curtain->LeftOffset(), -0.253f);
    EXPECT_EQ(curtain->RightOffset(), 0.253f);
    EXPECT_TRUE(curtain->IsOpen());
    // The casts give sprites, texture and labels one common type, which the braced list needs.
    for (platform::UIWidget* w : {static_cast<platform::UIWidget*>(curtain->fontAlphaA.Get()),
                                  static_cast<platform::UIWidget*>(curtain->fontAlphaB.Get()),
                                  static_cast<platform::UIWidget*>(curtain->logoTexture.Get()),
                                  static_cast<platform::UIWidget*>(curtain->tips.Get()),
                                  static_cast<platform::UIWidget*>(curtain->loading.Get())}) {
        EXPECT_EQ(w->GetAlpha(), 1.0f);
    }

    curtain->SetAnimation(false);
    EXPECT_EQ(curtain->GetState(), 1);
    RunUntilIdle();
    EXPECT_EQ(curtain->LeftOffset(), -0.76f);
    EXPECT_EQ(curtain->RightOffset(), 0.76f);
    EXPECT_FALSE(curtain->IsOpen());
    EXPECT_EQ(curtain->tips->GetAlpha(), 0.0f);
}

TEST_F(UIPanelLoadingTest, ARequestWhileMovingStartsFourTenthsOfASecondAfterTheMovementEnds) {
    curtain->SetAnimation(true);
    fx.Frames(5);
    // The closing is five frames old and runs on to its end; the request only fills the pending
    // state.
    curtain->SetAnimation(false);
    EXPECT_EQ(curtain->GetState(), 0);
    EXPECT_EQ(curtain->GetPendingState(), 1);
    RunUntilIdle();
    EXPECT_TRUE(curtain->IsOpen());
    // Idle and closed now; the opening waits 0.4 s of game time.
    int waited = fx.FramesUntil([this] { return curtain->GetState() == 1; });
    // 0.4 s at 60 frames a second.
    EXPECT_NEAR(waited, 24, 1);
    // The pending state is emptied as its movement starts, otherwise the same request would run
    // again.
    EXPECT_EQ(curtain->GetPendingState(), -1);
    EXPECT_EQ(curtain->LeftOffset(), -0.253f); // it had not moved while waiting
    RunUntilIdle();
    EXPECT_FALSE(curtain->IsOpen());
}

TEST_F(UIPanelLoadingTest, TheQueueWaitsOnGameTime) {
    curtain->SetAnimation(true);
    fx.Frames(2);
    curtain->SetAnimation(false);
    RunUntilIdle();
    // Time is stopped only after the closing has ended, so the wait alone is being tested.
    fx.engine.GetTime().SetTimeScale(0.0f);
    // Five seconds of frames against a wait of 0.4 s.
    fx.Frames(300);
    EXPECT_EQ(curtain->GetState(), -1);
    EXPECT_EQ(curtain->GetPendingState(), 1);
}

// The shipped curtain over two buttons of the screen beneath: one in the middle, one where the
// left wing passes.
TEST(UIPanelLoadingTouches, TheCurtainTakesTouchesWhileItClosesOrCoversTheScreen) {
    struct Case {
        const char* phase;
        // Brings a freshly opened, idle curtain into the phase; the clicks that then get through
        // to the two buttons are counted.
        std::function<void(frame_test::FrameEngine&, UIPanelLoading&)> reach;
        int middleClicks;
        int sideClicks;
    };
    // Also the first part of the two opening phases, which need a closed curtain to start from.
    auto closed = [](frame_test::FrameEngine& fx, UIPanelLoading& c) {
        c.SetAnimation(true);
        fx.FramesUntil([&] { return c.GetState() == -1; });
    };
    const Case cases[] = {
        {"open", [](auto&, auto&) {}, 1, 1},
        {"closing",
         [](frame_test::FrameEngine& fx, UIPanelLoading& c) {
             c.SetAnimation(true);
             // The wings are only 0.12 along, at about 0.64, yet the middle must already be
             // blocked. The two taps take four more frames, still well inside the closing's 26.
             fx.Frames(6);
         },
         0, 0},
        {"closed", closed, 0, 0},
        {"opening, the middle uncovered",
         [&](frame_test::FrameEngine& fx, UIPanelLoading& c) {
             closed(fx, c);
             c.SetAnimation(false);
             // Near half way the wings have cleared the middle, but the left one still lies over
             // the side button. The four frames of the taps end before the opening does.
             fx.Frames(12);
         },
         1, 0},
        {"open again",
         [&](frame_test::FrameEngine& fx, UIPanelLoading& c) {
             closed(fx, c);
             c.SetAnimation(false);
             fx.FramesUntil([&] { return c.GetState() == -1; });
         },
         1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.phase);
        frame_test::Options shipped;
        shipped.resourceRoot = CD_SOURCE_RESOURCES;
        frame_test::FrameEngine fx(shipped);
        fx.Boot();
        UIPanelLoading* curtain = fx.ui->GetUIPanel<UIPanelLoading>(true);
        ASSERT_NE(curtain, nullptr);
        platform::GameObject* rootObject = fx.engine.FindObject("UIRoot");
        auto* root = rootObject->GetComponent<platform::UIRoot>();
        int clicks[2] = {0, 0};
        // In the root's own units; UiToScreen turns the same points into touch positions, so the
        // taps hit the buttons whatever the screen size.
        const glm::vec2 at[2] = {{0.0f, 0.0f}, {-500.0f, 0.0f}};
        for (int i = 0; i < 2; ++i) {
            platform::GameObject* o = fx.engine.CreateObject("Button", rootObject);
            o->GetTransform().SetLocalPosition({at[i].x, at[i].y, 0.0f});
            o->AddComponent<platform::UISprite>()->SetSize({100.0f, 100.0f});
            // The index is captured by value, since the loop variable is gone by the time a tap
            // arrives.
            o->AddComponent<platform::UIButton>()->AddClick([&clicks, i] { ++clicks[i]; });
        }
        fx.Frames(1);
        c.reach(fx, *curtain);
        for (const glm::vec2& p : at) {
            // Press and release get a frame each, so that the button sees them as two separate
            // events.
            fx.engine.GetInput().InjectTouchDown(0, root->UiToScreen(p));
            fx.engine.RunFrame();
            fx.engine.GetInput().InjectTouchUp(0, root->UiToScreen(p));
            fx.engine.RunFrame();
        }
        EXPECT_EQ(clicks[0], c.middleClicks);
        EXPECT_EQ(clicks[1], c.sideClicks);
    }
}

TEST_F(UIPanelLoadingTest, TipsComeFromTheTableWithoutDoubleQuotes) {
    curtain->GetTipsData();
    // The template's label starts as "old tip", so this also shows that the text was replaced.
    EXPECT_EQ(curtain->tips->GetText(), "Build towers early");
}

} // namespace
