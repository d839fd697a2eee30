/*
 * Runs InOutAnimation on a small widget whose template numbers the expected values are derived
 * from. After StartToDoAnimation the scale starts at StartScale, grows past EndScale, settles on
 * it, and the component then removes itself while its object stays. Tests that follow it to the
 * end therefore watch a weak handle instead of the component pointer.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "FrameFixture.h"
#include "ui/InOutAnimation.h"

namespace {

using platform::GameObject;

class InOutAnimationTest : public ::testing::Test {
protected:
    InOutAnimationTest() {
        fx.AddTemplate("PopWidget", R"(<object name="Pop" scale="1 1 1">
            <UISprite sprite="Star" width="50" height="50"/>
            <InOutAnimation CostTime="0.5" StartScale="0 0 1" EndScale="1 1 1" LargePercent="0.2"
                            DelayTime="0" OutSpeed="1" InSpeed="2"/>
          </object>)");
        // Boot has to come before the instantiation, which needs the panel parent from fx.ui.
        fx.Boot();
        pop = fx.engine.Instantiate("PopWidget", fx.ui->PanelParent());
        animation = pop->GetComponent<InOutAnimation>();
    }

    frame_test::FrameEngine fx;
    GameObject* pop = nullptr;
    InOutAnimation* animation = nullptr;
};

TEST_F(InOutAnimationTest, ReadsItsLayoutSettings) {
    ASSERT_NE(animation, nullptr);
    EXPECT_EQ(animation->CostTime, 0.5f);
    EXPECT_EQ(animation->EndScale, glm::vec3(1.0f));
    EXPECT_EQ(animation->LargePercent, 0.2f);
    EXPECT_EQ(animation->InSpeed, 2.0f);
}

TEST_F(InOutAnimationTest, DoesNothingUntilStarted) {
    fx.Frames(30);
    EXPECT_EQ(pop->GetTransform().GetLocalScale(), glm::vec3(1.0f));
    EXPECT_NE(pop->GetComponent<InOutAnimation>(), nullptr);
}

TEST_F(InOutAnimationTest, GrowsPastTheTargetThenSettlesOnItAndRemovesItself) {
    fx.Frames(3);
    animation->StartToDoAnimation();
    EXPECT_EQ(pop->GetTransform().GetLocalScale(), glm::vec3(0, 0, 1));
    // The peak is EndScale enlarged by LargePercent, 1 * (1 + 0.2) = 1.2, and the speed is that
    // peak over CostTime, 1.2 / 0.5 = 2.4.
    EXPECT_FLOAT_EQ(animation->_maxX, 1.2f);
    EXPECT_FLOAT_EQ(animation->_scalePerFrameX, 2.4f);
    // The animation pointer dangles once the component is gone, so the loop asks this handle.
    platform::Weak<InOutAnimation> handle = animation->GetWeak<InOutAnimation>();
    float largest = 0.0f;
    int frames = fx.FramesUntil(
        [&] {
            largest = std::max(largest, pop->GetTransform().GetLocalScale().x);
            return !handle.IsAlive();
        },
        300);
    EXPECT_LT(frames, 300);
    EXPECT_GE(largest, 1.2f);
    // At 2.4 a second a 1/60 s frame adds 0.04, so the peak may pass 1.2 by a step but not reach
    // 1.3.
    EXPECT_LT(largest, 1.3f);
    EXPECT_EQ(pop->GetTransform().GetLocalScale(), glm::vec3(1.0f));
    EXPECT_EQ(pop->GetComponent<InOutAnimation>(), nullptr);
}

TEST_F(InOutAnimationTest, ItsDelayClockAddsTheGameClockSoALongDelayEndsWithinTheFirstFrames) {
    animation->DelayTime = 5.0f;
    fx.Frames(60); // one second of game time before the start
    animation->StartToDoAnimation();
    // The clock gains about a second a frame now: the five-second delay is over in six frames.
    fx.Frames(7);
    // The start set the scale to zero, so a larger value means the delay is over and growth has
    // begun.
    EXPECT_GT(pop->GetTransform().GetLocalScale().x, 0.0f);
}

} // namespace
