#include <gtest/gtest.h>

#include "FrameFixture.h"
#include "ui/UIPanelLabelTip.h"

namespace {

class UIPanelLabelTipTest : public ::testing::Test {
protected:
    UIPanelLabelTipTest() {
        // Shown for 1.5 + 0.5 = 2 seconds.
        fx.AddTemplate("UIPanel/UIPanelLabelTip",
                       R"(<object name="UIPanelLabelTip" position="0 -100 0">
            <UIPanelLabelTip/>
            <TweenPosition from="0 -100 0" to="0 0 0" duration="1.5" delay="0.5"/>
            <object name="Description"><UILabel text="" fontSize="24"/></object>
          </object>)");
        fx.Boot();
    }
    UIPanelLabelTip* Tip() { return fx.ui->GetUIPanel<UIPanelLabelTip>(); }
    bool Shown() const { return fx.ui->HasUIPanel<UIPanelLabelTip>(); }

    frame_test::FrameEngine fx;
};

TEST_F(UIPanelLabelTipTest, ShowsTheTextForTheTweenDurationPlusDelay) {
    UIPanelLabelTip* tip = Tip();
    ASSERT_NE(tip, nullptr);
    tip->SetDescription("Not enough diamonds");
    EXPECT_EQ(tip->GetDescription(), "Not enough diamonds");
    EXPECT_FLOAT_EQ(tip->controlTime, 2.0f);
    int frames = fx.FramesUntil([this] { return !Shown(); });
    EXPECT_NEAR(frames, 120, 1);
    fx.Frames(1);
    EXPECT_EQ(fx.ui->PanelParent()->GetChildCount(), 0u);
}

TEST_F(UIPanelLabelTipTest, ASecondMessageReusesTheTipAndKeepsItsClock) {
    UIPanelLabelTip* first = Tip();
    first->SetDescription("first");
    fx.Frames(90); // 1.5 s
    UIPanelLabelTip* second = Tip();
    EXPECT_EQ(second, first);
    second->SetDescription("second");
    EXPECT_EQ(first->GetDescription(), "second");
    // Only the rest of the first tip's two seconds.
    int frames = fx.FramesUntil([this] { return !Shown(); });
    EXPECT_NEAR(frames, 30, 1);
}

TEST_F(UIPanelLabelTipTest, StaysWhileTheGameIsPaused) {
    Tip()->SetDescription("paused");
    fx.Frames(30);
    fx.engine.GetTime().SetTimeScale(0.0f);
    fx.Frames(600);
    EXPECT_TRUE(Shown());
    fx.engine.GetTime().SetTimeScale(1.0f);
    EXPECT_NEAR(fx.FramesUntil([this] { return !Shown(); }), 90, 1);
}

TEST_F(UIPanelLabelTipTest, ARequestAfterItClosedBuildsAFreshTipWithAFreshClock) {
    UIPanelLabelTip* first = Tip();
    fx.FramesUntil([this] { return !Shown(); });
    UIPanelLabelTip* next = Tip();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->mTime, 0.0f);
    EXPECT_EQ(next->GetDescription(), "");
    (void)first;
}

} // namespace
