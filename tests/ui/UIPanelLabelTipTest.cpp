/*
 * Checks the message strip in two settings: with the shipped resources for its size and placement,
 * and with a small template of known timing for how long it stays. Asking for the panel opens it
 * when it is absent and otherwise returns the open one, whose clock keeps running. The strip
 * closes itself once its time is up, so a pointer to it must not be used after that.
 */
#include <gtest/gtest.h>

#include "FrameFixture.h"
#include "platform/ui/UISprite.h"
#include "ui/UIPanelLabelTip.h"

namespace {

// The shipped strip: its background holds the printed text, and keeps its layout height for a
// single line.
TEST(UIPanelLabelTipLayout, TheBackgroundGrowsWithTheText) {
    struct Case {
        const char* text;
        // Zero marks a text whose wrapping depends on the strip's width; it must fill at least
        // three lines.
        size_t lines;
    };
    const Case cases[] = {
        {"Not enough diamonds", 1},
        {"First line\nSecond line", 2},
        {"One\nTwo\nThree", 3},
        {"The castle wall needs repairs before the next wave arrives, so spend your gold on the "
         "wall first; the towers can wait until the wave after the next one is over",
         0},
    };
    frame_test::Options shipped;
    shipped.resourceRoot = CD_SOURCE_RESOURCES;
    frame_test::FrameEngine fx(shipped);
    fx.Boot();
    UIPanelLabelTip* tip = fx.ui->GetUIPanel<UIPanelLabelTip>();
    ASSERT_NE(tip, nullptr);
    ASSERT_TRUE(tip->Description && tip->Background);
    // Read before a text is set, as the reference for single-line messages.
    const float layoutHeight = tip->Background->GetHeight();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        tip->SetDescription(c.text);
        fx.Frames(1);
        const platform::UITextLayout& printed = tip->Description->GetLayout();
        if (c.lines) {
            EXPECT_EQ(printed.Lines().size(), c.lines);
        } else {
            EXPECT_GE(printed.Lines().size(), 3u);
        }
        float height = tip->Background->GetHeight();
        if (printed.Lines().size() == 1) {
            EXPECT_EQ(height, layoutHeight);
        }
        // The margin is needed both above and below the text, hence twice.
        EXPECT_GE(height, printed.Size().y + 2.0f * UIPanelLabelTip::TextMargin);
        // Centred on each other, so the text lies inside the strip.
        EXPECT_EQ(tip->Background->GetGameObject().GetTransform().GetLocalPosition().y,
                  tip->Description->GetGameObject().GetTransform().GetLocalPosition().y);
    }
    // Follows the longest text, so it shows that the strip shrinks back and does not keep its
    // largest height.
    tip->SetDescription("short");
    fx.Frames(1);
    EXPECT_EQ(tip->Background->GetHeight(), layoutHeight);
}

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
    // Looks without opening. Waiting on Tip() instead would build a new strip as soon as the old
    // one closed.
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
    // Two seconds at 60 frames each, give or take one.
    EXPECT_NEAR(frames, 120, 1);
    // The panel is already unlisted here; its object is gone from the parent a frame later.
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
    // 120 frames less the 90 already run.
    EXPECT_NEAR(frames, 30, 1);
}

TEST_F(UIPanelLabelTipTest, StaysWhileTheGameIsPaused) {
    Tip()->SetDescription("paused");
    fx.Frames(30);
    fx.engine.GetTime().SetTimeScale(0.0f);
    // Ten seconds of frames, five times the strip's whole life, but no game time passes.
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
    // Freshness is read from the clock, not by comparing pointers, since a new object can be given
    // the address of a freed one.
    EXPECT_EQ(next->mTime, 0.0f);
    EXPECT_EQ(next->GetDescription(), "");
    (void)first;
}

} // namespace
