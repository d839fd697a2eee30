#include <gtest/gtest.h>

#include "FrameFixture.h"
#include "platform/ui/UIAnchor.h"
#include "ui/LoadingAnimation.h"

namespace {

class LoadingAnimationTest : public ::testing::Test {
protected:
    LoadingAnimationTest() { fx.Boot(); }
    // A runner anchored at xFrom.
    LoadingAnimation* Runner(float time, float xFrom, float xTo) {
        fx.AddTemplate("Runner", "<object name=\"Runner\"><UIAnchor relativeOffset=\"" +
                                     std::to_string(xFrom) + " 0.1\"/><LoadingAnimation time=\"" +
                                     std::to_string(time) + "\" xFrom=\"" + std::to_string(xFrom) +
                                     "\" xTo=\"" + std::to_string(xTo) + "\"/></object>");
        platform::GameObject* o = fx.engine.Instantiate("Runner", fx.ui->PanelParent());
        anchor = o->GetComponent<platform::UIAnchor>();
        return o->GetComponent<LoadingAnimation>();
    }
    float Offset() const { return anchor->GetRelativeOffset().x; }

    frame_test::FrameEngine fx;
    platform::UIAnchor* anchor = nullptr;
};

TEST_F(LoadingAnimationTest, RunsTowardsItsEndAtTheSpeedOfTheOffsetsSizes) {
    LoadingAnimation* runner = Runner(0.5f, -0.4f, 0.2f);
    // The speed is the difference of the two offsets' sizes over the time, |0.2 - 0.4| / 0.5,
    // so a run across the middle of the screen takes longer than its time: 1.5 s here.
    EXPECT_FLOAT_EQ(runner->_speed, 0.4f);
    fx.Frames(30);
    EXPECT_NEAR(Offset(), -0.4f + 0.4f * 0.5f, 1e-4);
    fx.Frames(58);
    EXPECT_LT(Offset(), runner->xTo);
    fx.Frames(4);
    EXPECT_EQ(Offset(), runner->xTo); // set exactly on the end, then held there
    EXPECT_FLOAT_EQ(runner->xTo, 0.2f);
    EXPECT_EQ(anchor->GetRelativeOffset().y, 0.1f);
}

TEST_F(LoadingAnimationTest, AnEndBelowTheStartIsReachedAtOnce) {
    LoadingAnimation* runner = Runner(1.0f, 0.5f, -0.5f);
    fx.Frames(1);
    EXPECT_EQ(Offset(), runner->xTo);
}

TEST_F(LoadingAnimationTest, StandsStillWhileThePauseHoldsTheGame) {
    Runner(1.0f, -0.5f, 0.8f);
    fx.Frames(6);
    float before = Offset();
    fx.engine.GetTime().SetTimeScale(0.0f);
    fx.Frames(30);
    EXPECT_EQ(Offset(), before);
}

} // namespace
