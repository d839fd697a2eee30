/*
 * Feeds touches and wheel turns into the engine's input and watches what the camera does as frames
 * run. An injected event takes effect when a frame is run, so the helpers run a frame after a step
 * to keep the steps apart. On the map a drag moves the camera and may go on as a glide after the
 * lift; in battle it moves without a glide, and two fingers or the wheel change the orthographic
 * size. The wheel works as a simulated pinch, so it goes through the same path as two fingers.
 */
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "core/GameStatusManager.h"
#include "frame/CameraController.h"
#include "frame/InputManager.h"
#include "platform/render/Camera.h"
#include "ui/FrameFixture.h"

namespace {

class InputManagerTest : public ::testing::Test {
protected:
    InputManagerTest() {
        fx.Boot();
        fx.Frames(1);
        camera = fx.engine.GetMainCamera();
        input = fx.Manager<InputManager>();
    }
    void SetState(GameState s) { GameStatusManager::Instance().SetGameState(s); }
    platform::Input& Touches() { return fx.engine.GetInput(); }
    float X() const { return camera->GetTransform().GetPosition().x; }
    // Drags one finger by `step` pixels a frame for `frames` frames, then lifts it.
    void Drag(glm::vec2 step, int frames) {
        glm::vec2 at{600.0f, 300.0f};
        // The touch gets a frame of its own before it moves, so that the first move is measured
        // from the starting point.
        Touches().InjectTouchDown(0, at);
        fx.Frames(1);
        for (int i = 0; i < frames; ++i) {
            at += step;
            Touches().InjectTouchMove(0, at);
            fx.Frames(1);
        }
        // No frame follows the lift: it is handled in the next one the caller runs, which
        // GlideFrames counts as its first.
        Touches().InjectTouchUp(0, at);
    }
    // Frames in which the camera still moves after the finger was lifted.
    int GlideFrames() {
        int moving = 0;
        // 120 frames are two seconds, twice the longest glide expected, so a glide that runs too
        // long shows up in the count.
        for (int i = 0; i < 120; ++i) {
            float before = X();
            fx.Frames(1);
            moving += X() != before;
        }
        return moving;
    }
    // Both fingers stay down at the end, so a test can go on moving them as part of the same
    // pinch.
    void Pinch(glm::vec2 a0, glm::vec2 b0, glm::vec2 a1, glm::vec2 b1) {
        Touches().InjectTouchDown(0, a0);
        Touches().InjectTouchDown(1, b0);
        fx.Frames(1);
        Touches().InjectTouchMove(0, a1);
        Touches().InjectTouchMove(1, b1);
        fx.Frames(1);
    }

    // One wheel pinch of the given clicks at the screen's centre, until its fingers have lifted.
    void Wheel(int clicks) {
        Touches().InjectWheel({640.0f, 360.0f}, clicks, 1.0f);
        // The cap of 300 frames keeps a pinch that never ends from hanging the test. The frame
        // after the loop lets the lift of the fingers be handled.
        for (int i = 0; i < 300 && Touches().WheelPinchActive(); ++i) {
            fx.Frames(1);
        }
        fx.Frames(1);
    }
    glm::vec3 Position() const { return camera->GetTransform().GetPosition(); }

    frame_test::FrameEngine fx;
    platform::Camera* camera = nullptr;
    InputManager* input = nullptr;
};

// The arguments are both old points, then both new ones. The distance goes from 10 to 11, then
// from 10 to 9, and last stays at 10 while both fingers shift by 5, which does not count as moving
// apart.
TEST(InputManagerIsEnlarge, FingersMovingApart) {
    EXPECT_TRUE(InputManager::isEnlarge({0, 0}, {10, 0}, {0, 0}, {11, 0}));
    EXPECT_FALSE(InputManager::isEnlarge({0, 0}, {10, 0}, {1, 0}, {10, 0}));
    EXPECT_FALSE(InputManager::isEnlarge({0, 0}, {10, 0}, {5, 0}, {15, 0}));
}

TEST_F(InputManagerTest, StartsWithItsInitialFields) {
    EXPECT_EQ(input->moveTime, 1.0f);
    EXPECT_EQ(input->timing, 0.3f);
    EXPECT_EQ(input->normalize, glm::vec3(0.0f));
    EXPECT_EQ(input->oldPosition1, glm::vec2(0.0f));
}

TEST_F(InputManagerTest, MapDragGlidesByItsLastStepSpeed) {
    SetState(GameState::GAME_STATE_BATTLEMAP);
    struct Case {
        float stepPixels;
        float glideTime; // seconds
        float speed;
    };
    // The glide time depends on the last step: none at 7 pixels, 0.3 seconds at 10 and a full
    // second at 20. At 40 the speed is capped at 28 but the time stays one second.
    const Case cases[] = {
        {10.0f, 0.3f, 10.0f}, {7.0f, 0.0f, 7.0f}, {20.0f, 1.0f, 20.0f}, {40.0f, 1.0f, 28.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stepPixels);
        // The longest glide covers 28 / 600 * 10 = 0.467 units a frame, or 28 units in 60 frames.
        // The start must lie further than that from the right bound, or the glide would be cut
        // short.
        camera->GetTransform().SetPosition({40.0f, 0.0f, -10.0f});
        Drag({-c.stepPixels, 0.0f}, 3);
        EXPECT_EQ(input->speed, c.speed);
        // The direction is the finger's, to the left, while the camera itself travels to the
        // right.
        EXPECT_EQ(input->normalize, glm::vec3(-1, 0, 0));
        float released = X();
        int frames = GlideFrames();
        EXPECT_NEAR(frames, c.glideTime * 60.0f, 1.0f);
        // Each glide frame moves by the full last step (capped at 28 pixels).
        float perFrame = c.speed * (1.0f / 60.0f) * 0.1f * 10.0f;
        // Uses the counted frames and not the nominal time, so the one frame of tolerance above
        // does not upset the distance.
        EXPECT_NEAR(X() - released, perFrame * static_cast<float>(frames), 1e-3);
    }
}

TEST_F(InputManagerTest, BattleDragMovesAlongTheLaneAndDoesNotGlide) {
    SetState(GameState::GAME_STATE_BATTLE);
    camera->SetOrthographicSize(1.5f);
    camera->GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
    // Three steps of 20 pixels give 3 * 20 / 600 = 0.1, well inside the limit of 0.9 at this size,
    // so the missing glide cannot be put down to the bound.
    Drag({-20.0f, 0.0f}, 3);
    float afterDrag = X();
    EXPECT_GT(afterDrag, 0.0f);
    EXPECT_EQ(GlideFrames(), 0);
    EXPECT_EQ(X(), afterDrag);
}

TEST_F(InputManagerTest, PinchOpeningAtSizeOnePointFiveOneLandsOnOnePointFive) {
    SetState(GameState::GAME_STATE_BATTLE);
    camera->SetOrthographicSize(1.51f);
    Pinch({500, 300}, {700, 300}, {480, 300}, {720, 300});
    // The size must be exactly 1.5: it is set on the lower limit and may not pass it.
    EXPECT_EQ(camera->GetOrthographicSize(), 1.5f);
    EXPECT_EQ(input->oldPosition1, glm::vec2(480, 300));
    EXPECT_EQ(input->oldPosition2, glm::vec2(720, 300));
}

TEST_F(InputManagerTest, PinchClosingZoomsOutUpToTwoAndPullsTheCameraIntoRange) {
    SetState(GameState::GAME_STATE_BATTLE);
    camera->SetOrthographicSize(1.5f);
    // -0.9 is the left limit at size 1.5, so any zoom out narrows the range and has to push the
    // camera inwards.
    camera->GetTransform().SetPosition({-0.9f, 0.0f, -10.0f});
    Pinch({400, 300}, {800, 300}, {420, 300}, {780, 300});
    // The first pinch frame compares with the previous pinch's points; now they close.
    Touches().InjectTouchMove(0, {440, 300});
    Touches().InjectTouchMove(1, {760, 300});
    fx.Frames(1);
    float size = camera->GetOrthographicSize();
    EXPECT_GT(size, 1.5f);
    // The range shrinks by 1.2 units for one unit of size, so the camera moves right by that much.
    // At size 2 this is 0.6, which gives the final -0.3.
    float d = (size - 1.5f) * 6.0f / 5.0f;
    EXPECT_FLOAT_EQ(camera->GetTransform().GetPosition().x, d - 0.9f);
    // The gap closes by 2 pixels a frame, from 318 down to 240, which is enough to reach the upper
    // limit and stay there.
    for (int i = 0; i < 40; ++i) {
        Touches().InjectTouchMove(0, {441.0f + i, 300});
        Touches().InjectTouchMove(1, {759.0f - i, 300});
        fx.Frames(1);
    }
    EXPECT_EQ(camera->GetOrthographicSize(), 2.0f);
    EXPECT_NEAR(camera->GetTransform().GetPosition().x, -0.3f, 1e-5);
}

TEST_F(InputManagerTest, WheelNotchesEachZoomTheWayTheirWheelTurned) {
    SetState(GameState::GAME_STATE_BATTLE);
    struct Case {
        std::vector<int> notches; // each its own pinch
    };
    const Case cases[] = {{{1, 1, 1}}, {{-1, -1, -1}}, {{1, -1, 1}}, {{-1, 1, 1, -1}}, {{2, -2}}};
    for (const Case& c : cases) {
        // Starts midway between the limits of 1.5 and 2, so that several notches the same way can
        // each still change the size.
        camera->SetOrthographicSize(1.75f);
        for (size_t i = 0; i < c.notches.size(); ++i) {
            float before = camera->GetOrthographicSize();
            Wheel(c.notches[i]);
            float after = camera->GetOrthographicSize();
            // Away from the user spreads the fingers: closer (smaller), never the other way.
            if (c.notches[i] > 0) {
                EXPECT_LT(after, before) << "case " << &c - cases << " notch " << i;
            } else {
                EXPECT_GT(after, before) << "case " << &c - cases << " notch " << i;
            }
        }
    }
}

TEST_F(InputManagerTest, WheelNotchOnTheMapDoesNotFlingTheCamera) {
    SetState(GameState::GAME_STATE_BATTLEMAP);
    // The allowance grows with the turn: 0.5 units for one click, 1.5 for three. The 90 frames
    // afterwards outlast the longest glide of 60.
    for (int clicks : {1, -1, 3}) {
        camera->GetTransform().SetPosition({40.0f, 0.0f, -10.0f});
        Wheel(clicks);
        glm::vec3 after = Position();
        // A fling would carry it about 28 units; the slow steps of a notch move it a little.
        EXPECT_LT(glm::distance(after, glm::vec3(40.0f, 0.0f, -10.0f)), 0.5f * std::abs(clicks))
            << clicks;
        fx.Frames(90);
        EXPECT_EQ(Position(), after) << clicks << ": the camera glides on after the wheel";
    }
}

TEST_F(InputManagerTest, TwoFingersOutsideBattleDoNotZoom) {
    SetState(GameState::GAME_STATE_BATTLEMAP);
    camera->SetOrthographicSize(1.8f);
    // These are the same finger positions that zoom in during battle, so the state alone makes the
    // difference.
    Pinch({500, 300}, {700, 300}, {480, 300}, {720, 300});
    EXPECT_EQ(camera->GetOrthographicSize(), 1.8f);
}

} // namespace
