/*
 * Drives PlaneAnimation through a bare panel. Most tests fill a UIAnimationStruct, hand it to
 * CreateAnimation and run frames until isHere is set. Type "1" moves the anchor offset, "2" the
 * local scale and "3" the panel alpha. A frame is 1/60 s of game time, so the expected frame
 * counts are the duration times 60. The last test takes the other route, where opening a panel
 * picks up its row from the animation table.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "FrameFixture.h"
#include "platform/ui/UIAnchor.h"
#include "platform/ui/UIPanel.h"
#include "tables/UIAnimationConfig.h"
#include "ui/PlaneAnimation.h"
#include "ui/UIPanelBackground.h"
#include "ui/UIWindow.h"

namespace {

class PlainPanel : public UIWindow {
public:
    // GetUIPanel<PlainPanel>() goes by this name, so it has to match the template path and the
    // name given to the window.
    static constexpr std::string_view ClassWindowName = "PlainPanel";
    PlainPanel() : UIWindow(ClassWindowName) {}
};

// Fills only what the kinds share. The caller sets the start and end values of the kind it tests,
// and the rest keep the struct's defaults.
UIAnimationStruct Record(const char* type, float duration) {
    UIAnimationStruct us;
    us.panelName = "PlainPanel";
    us.animationType = type;
    us.duration = duration;
    return us;
}

class PlaneAnimationTest : public ::testing::Test {
protected:
    // Types, templates and the table row are in place before Boot. PlainPanel gets no row, so it
    // opens without an animation and each test can start its own.
    PlaneAnimationTest() {
        fx.engine.GetFactory().Register<PlainPanel>("PlainPanel");
        fx.AddTemplate("UIPanel/PlainPanel", R"(<object name="PlainPanel"><PlainPanel/></object>)");
        fx.engine.GetFactory().Register<UIPanelBackground>("UIPanelBackground");
        fx.AddTemplate("UIPanel/UIPanelBackground",
                       R"(<object name="UIPanelBackground"><UIPanelBackground/></object>)");
        // The 3 in the second column selects the fade-in that the last test expects.
        fx.AddUIAnimation(
            {"UIPanelBackground", "3", "0.5", "0", "0", "0.25", "1", "0", "0", "0", "0", "0", "0"});
        fx.Boot();
        panel = fx.ui->GetUIPanel<PlainPanel>();
    }
    // Valid only after a fly-in has been created, because the bare panel has no UIAnchor until
    // then.
    float Offset() const {
        return panel->GetComponent<platform::UIAnchor>()->GetRelativeOffset().x;
    }
    float Alpha() const { return panel->GetComponent<platform::UIPanel>()->GetAlpha(); }
    // Needs a created animation: the handle is empty before CreateAnimation and after a null or
    // empty record.
    PlaneAnimation& Animation() const { return *panel->mAnimationComponent.Get(); }
    // Frames of game time at 1/60 s; answers the frames run until the animation ended.
    int RunUntilHere(int limit = 600) {
        return fx.FramesUntil([this] { return Animation().isHere; }, limit);
    }

    frame_test::FrameEngine fx;
    PlainPanel* panel = nullptr;
};

TEST_F(PlaneAnimationTest, FlyInShowsAtTheStartOffsetAtOnceAndArrivesAfterItsDuration) {
    UIAnimationStruct us = Record("1", 0.5f);
    us.flyInStartPos = -1.0f;
    us.flyInEndPos = 0.0f;
    panel->CreateAnimation(&us);
    ASSERT_NE(panel->GetComponent<platform::UIAnchor>(), nullptr);
    EXPECT_EQ(Animation().type, PlaneAnimation::Type::FlyIn);
    // No frame has run yet, so CreateAnimation itself must have placed the panel. Otherwise it
    // would flash at its resting place for a frame.
    EXPECT_FLOAT_EQ(Offset(), -1.0f);

    fx.Frames(15); // 0.25 s
    // The way from -1 to 0 in 0.5 s is 1/30 a frame, so 15 frames lead to -0.5. The tolerance is a
    // little over one step.
    EXPECT_NEAR(Offset(), -0.5f, 0.04f);
    int more = RunUntilHere();
    EXPECT_NEAR(15 + more, 30, 1); // 0.5 s of game time in all
    // Compared exactly: the end offset must be set, not merely approached.
    EXPECT_EQ(Offset(), 0.0f);
}

// Here the offset falls. An arrival check that only asked whether the offset is at or above the
// end would already be true at 1.0 and skip the flight.
TEST_F(PlaneAnimationTest, FlyInTowardsSmallerOffsetsArrivesToo) {
    UIAnimationStruct us = Record("1", 0.5f);
    us.flyInStartPos = 1.0f;
    us.flyInEndPos = 0.0f;
    panel->CreateAnimation(&us);
    EXPECT_FLOAT_EQ(Offset(), 1.0f);
    // The duration is 30 frames, with two to spare. A flight that never ended would run to the
    // limit of 600.
    EXPECT_LE(RunUntilHere(), 32);
    EXPECT_EQ(Offset(), 0.0f);
}

TEST_F(PlaneAnimationTest, EveryKindStandsStillAtTimeScaleZero) {
    // value reads the one quantity the type animates, so the loop can treat the three kinds alike.
    struct Case {
        const char* type;
        float (*value)(PlainPanel&);
        float start, end;
    };
    const Case cases[] = {
        {"1",
         [](PlainPanel& p) { return p.GetComponent<platform::UIAnchor>()->GetRelativeOffset().x; },
         -1.0f, 0.0f},
        {"2", [](PlainPanel& p) { return p.GetTransform().GetLocalScale().x; }, 0.2f, 1.0f},
        {"3", [](PlainPanel& p) { return p.GetComponent<platform::UIPanel>()->GetAlpha(); }, 0.0f,
         1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // Closing drops the registration at once, so the next request builds a fresh panel without
        // the previous case's animation. The member must be replaced because the old panel dies at
        // the end of the frame and the helpers read through it.
        panel->Close();
        panel = fx.ui->GetUIPanel<PlainPanel>();
        UIAnimationStruct us = Record(c.type, 0.5f);
        // The fields of all three kinds are filled, and the type decides which of them matter.
        us.flyInStartPos = c.start;
        us.flyInEndPos = c.end;
        us.startScaleX = us.startScaleY = us.startScaleZ = c.start;
        us.endScaleX = us.endScaleY = us.endScaleZ = c.end;
        us.startAlpha = c.start;
        us.endAlpha = c.end;
        panel->CreateAnimation(&us);
        fx.Frames(6);
        float before = c.value(*panel);
        // Shows that the animation was under way. Without this, standing still later would prove
        // nothing.
        EXPECT_GT(before, c.start);
        fx.engine.GetTime().SetTimeScale(0.0f);
        // 120 frames are two seconds, four times the duration, so an animation running on unscaled
        // time would have finished.
        fx.Frames(120);
        EXPECT_EQ(c.value(*panel), before);
        EXPECT_FALSE(Animation().isHere);
        // The scale belongs to the shared engine, so it is restored for the rest of this run and
        // for the next case.
        fx.engine.GetTime().SetTimeScale(1.0f);
        RunUntilHere();
        EXPECT_EQ(c.value(*panel), c.end);
    }
}

TEST_F(PlaneAnimationTest, ScaleInReachesTheEndScale) {
    UIAnimationStruct us = Record("2", 0.3f);
    us.startScaleX = us.startScaleY = 0.0f;
    // The depth starts at its end value, so only x and y grow.
    us.startScaleZ = 1.0f;
    us.endScaleX = us.endScaleY = us.endScaleZ = 1.0f;
    panel->CreateAnimation(&us);
    fx.Frames(1);
    // One frame of 18 brings the scale to about 1/18 = 0.056.
    EXPECT_LT(panel->GetTransform().GetLocalScale().x, 0.1f);
    // One frame has already run, so about 17 remain, which the tolerance covers.
    EXPECT_NEAR(RunUntilHere(), 18, 1);
    EXPECT_EQ(panel->GetTransform().GetLocalScale(), glm::vec3(1.0f));
}

TEST_F(PlaneAnimationTest, FadeInStopsAtTheEndAlphaOnTheFirstFrameWithinOneHundredth) {
    UIAnimationStruct us = Record("3", 2.0f);
    us.startAlpha = 0.0f;
    us.endAlpha = 1.0f;
    panel->CreateAnimation(&us);
    // 1/120 a frame: frame 119 is 0.0083 short of 1 and ends the fade, a frame before the
    // clock reaches the duration.
    EXPECT_EQ(RunUntilHere(), 119);
    EXPECT_EQ(Alpha(), 1.0f);
    fx.Frames(10);
    EXPECT_EQ(Alpha(), 1.0f);
    EXPECT_TRUE(Animation().isHere);
}

TEST_F(PlaneAnimationTest, ButtonClickedPlaysBackwardsFromTheEnd) {
    UIAnimationStruct us = Record("1", 0.25f);
    us.flyInStartPos = -1.0f;
    us.flyInEndPos = 0.0f;
    panel->CreateAnimation(&us);
    RunUntilHere();
    Animation().ButtonClicked();
    // The click swaps the two ends in place, so a second click restores the forward direction.
    EXPECT_EQ(Animation().startPos, 0.0f);
    EXPECT_EQ(Animation().endPos, -1.0f);
    EXPECT_EQ(Animation().isButtonPressed, 1);
    // This works only if the click also cleared isHere. Otherwise the loop would end at once with
    // the offset still at 0.
    RunUntilHere();
    EXPECT_EQ(Offset(), -1.0f);
    Animation().ButtonClicked(); // and forward again
    RunUntilHere();
    EXPECT_EQ(Offset(), 0.0f);
}

// A null record and an empty type create no component at all. An unknown type creates one of type
// None, which adds no anchor and leaves the scale alone.
TEST_F(PlaneAnimationTest, NoRecordEmptyTypeOrUnknownTypeOpensWithoutAnimation) {
    panel->CreateAnimation(nullptr);
    EXPECT_FALSE(panel->mAnimationComponent);
    UIAnimationStruct empty = Record("", 1.0f);
    panel->CreateAnimation(&empty);
    EXPECT_FALSE(panel->mAnimationComponent);
    UIAnimationStruct unknown = Record("7", 1.0f);
    panel->CreateAnimation(&unknown);
    ASSERT_TRUE(panel->mAnimationComponent);
    EXPECT_EQ(Animation().type, PlaneAnimation::Type::None);
    EXPECT_EQ(panel->GetComponent<platform::UIAnchor>(), nullptr);
    glm::vec3 scale = panel->GetTransform().GetLocalScale();
    fx.Frames(10);
    EXPECT_EQ(panel->GetTransform().GetLocalScale(), scale);
}

TEST_F(PlaneAnimationTest, BackgroundPanelOpensWithItsOwnRecord) {
    auto* background = fx.ui->GetUIPanel<UIPanelBackground>();
    ASSERT_NE(background, nullptr);
    // No CreateAnimation call is made here: GetUIPanel started the animation from the row the
    // fixture added.
    ASSERT_TRUE(background->mAnimationComponent);
    EXPECT_EQ(background->mAnimationComponent->type, PlaneAnimation::Type::FadeIn);
    fx.Frames(60);
    EXPECT_EQ(background->GetComponent<platform::UIPanel>()->GetAlpha(), 1.0f);
}

} // namespace
