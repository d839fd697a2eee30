#include <gtest/gtest.h>

#include "core/GameStatusManager.h"
#include "frame/CameraController.h"
#include "platform/render/Camera.h"
#include "ui/FrameFixture.h"
#include "ui/IUIPanelBattle.h"
#include "ui/UIWindow.h"

namespace {

// Adds nothing to UIWindow but a name, so what holds the map camera back is a shown window of this
// name, not any behaviour of the class.
class ExclusivePanel : public UIWindow {
public:
    ExclusivePanel() : UIWindow("UIPanelEquip") {}
};

// Stands in for the battle panel: notes the swipes handed to it.
class SwipePanel : public UIWindow, public IUIPanelBattle {
public:
    SwipePanel() : UIWindow(IUIPanelBattle::ClassWindowName) {}
    void UpdateMoney(float /*number*/, bool /*isInit*/) override {}
    void ChangePanel() override { ++swipes; }
    float GetMoney() const override { return 0.0f; }
    SlotState GetSlotState(int /*slot*/) const override { return {}; }
    // Public so that a test can set it back to zero between cases.
    int swipes = 0;
};

class CameraControllerTest : public ::testing::Test {
protected:
    CameraControllerTest() {
        // Component types and templates go in before Boot, so that a panel asked for later can be
        // built from them.
        fx.engine.GetFactory().Register<ExclusivePanel>("ExclusivePanel");
        fx.engine.GetFactory().Register<SwipePanel>("SwipePanel");
        fx.AddTemplate("UIPanel/UIPanelBattle",
                       R"(<object name="UIPanelBattle"><SwipePanel/></object>)");
        fx.AddTemplate("UIPanel/UIPanelEquip",
                       R"(<object name="UIPanelEquip"><ExclusivePanel/></object>)");
        fx.Boot();
        fx.Frames(1);
        camera = fx.engine.GetMainCamera();
        controller = fx.Manager<CameraController>();
    }
    // The manager is a singleton shared by the whole process, so every test here sets its state
    // before it drives the controller.
    void SetState(GameState s) { GameStatusManager::Instance().SetGameState(s); }
    glm::vec3 Position() const { return camera->GetTransform().GetPosition(); }
    void Place(float x, float y) { camera->GetTransform().SetPosition({x, y, -10.0f}); }
    // One frame's drag step: delta × frame time × 0.1.
    static float Step(float delta) { return delta * (1.0f / 60.0f) * 0.1f; }

    frame_test::FrameEngine fx;
    // Both pointers are borrowed from the engine in fx and stay null until the constructor has
    // booted it.
    platform::Camera* camera = nullptr;
    CameraController* controller = nullptr;
};

TEST_F(CameraControllerTest, BattleDragsByDirection) {
    SetState(GameState::GAME_STATE_BATTLE);
    camera->SetOrthographicSize(1.5f);
    struct Case {
        glm::vec2 delta;
        bool moves;
    };
    // The x part alone decides: {6, 20} moves although it is mostly vertical, and {-4.9, 0} stays
    // put although it is purely horizontal. The camera goes against the finger, so -30 gives x =
    // 30 / 60 * 0.1 = 0.05.
    const Case cases[] = {
        {{4, 20}, false},  // mostly vertical: the battle panel's page switch, no move
        {{4, -12}, false}, // the same downwards
        {{4, 5}, false},   // too small
        {{-4.9f, 0}, false}, {{6, 20}, true}, // along x only
        {{-30, 0}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.delta.x << "," << c.delta.y);
        Place(0.0f, 0.25f);
        controller->CameraMovement(c.delta);
        if (c.moves) {
            EXPECT_FLOAT_EQ(Position().x, -Step(c.delta.x));
        } else {
            EXPECT_EQ(Position().x, 0.0f);
        }
        EXPECT_EQ(Position().y, 0.25f);
        EXPECT_EQ(Position().z, -10.0f);
    }
}

TEST_F(CameraControllerTest, AVerticalBattleSwipeSwapsTheBattlePanelsSlotGroups) {
    SetState(GameState::GAME_STATE_BATTLE);
    auto* panel = dynamic_cast<SwipePanel*>(fx.ui->GetUIPanel("UIPanelBattle"));
    ASSERT_NE(panel, nullptr);
    struct Case {
        glm::vec2 delta;
        int swipes;
    };
    // A swap needs a long y and a short x: 12 is enough along y where 11 is not, and an x of 5
    // already rules it out where 4 does not. The sign of y makes no difference.
    const Case cases[] = {{{4, 20}, 1}, {{-4, -12}, 1}, {{4, 11}, 0}, {{5, 20}, 0}, {{-30, 0}, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.delta.x << "," << c.delta.y);
        panel->swipes = 0;
        controller->CameraMovement(c.delta);
        EXPECT_EQ(panel->swipes, c.swipes);
    }
    // The same drag that swapped the groups in battle must not reach the panel on the map. The
    // count is still zero from the last case.
    SetState(GameState::GAME_STATE_BATTLEMAP);
    controller->CameraMovement({4, 20});
    EXPECT_EQ(panel->swipes, 0);
}

TEST_F(CameraControllerTest, BattleRangeNarrowsAsTheCameraZoomsOut) {
    SetState(GameState::GAME_STATE_BATTLE);
    struct Case {
        float size, limit;
    };
    // The limit falls in a straight line with the size: 0.9 - (size - 1.5) * 1.2, so 1.75 gives
    // 0.9 - 0.3 = 0.6.
    for (const Case& c : {Case{2.0f, 0.3f}, Case{1.5f, 0.9f}, Case{1.75f, 0.6f}}) {
        SCOPED_TRACE(c.size);
        camera->SetOrthographicSize(c.size);
        Place(0.0f, 0.0f);
        // One call asks for 300 / 600 = 0.5 units, so 400 of them push far past any of the limits
        // and the camera must rest on the bound.
        for (int i = 0; i < 400; ++i) {
            controller->BattleMove({-300.0f, 0.0f});
        }
        EXPECT_NEAR(Position().x, c.limit, 1e-5);
        // No frame has run since the size changed, so the bounds must have been worked out again
        // within BattleMove.
        EXPECT_FLOAT_EQ(Position().x, controller->rightB);
        for (int i = 0; i < 400; ++i) {
            controller->BattleMove({300.0f, 0.0f});
        }
        EXPECT_NEAR(Position().x, -c.limit, 1e-5);
        EXPECT_FLOAT_EQ(controller->leftB, -controller->rightB);
    }
}

TEST_F(CameraControllerTest, MapDragMovesBothAxesByTheMoveSpeed) {
    SetState(GameState::GAME_STATE_BATTLEMAP);
    Place(10.0f, 0.0f);
    controller->CameraMovement({12.0f, -6.0f});
    // 12 pixels make a plain step of 0.02, and the map's factor of ten turns it into 0.2, so x
    // ends at 9.8 and y at 0.1.
    EXPECT_FLOAT_EQ(Position().x, 10.0f - Step(12.0f) * 10.0f);
    EXPECT_FLOAT_EQ(Position().y, Step(6.0f) * 10.0f);
    EXPECT_EQ(Position().z, -10.0f);
}

TEST_F(CameraControllerTest, MapBoundsAreTestedWithoutTheMoveSpeedSoAMoveMayOvershootOnce) {
    SetState(GameState::GAME_STATE_BATTLEMAP);
    // Beyond the left bound by less than a plain step: the move, ten steps long, overshoots.
    float start = CameraController::MapMinX + 1.5f * Step(30.0f);
    // A plain step is 0.05 here, so the start lies 0.075 inside the bound. The test of the bound
    // sees room for 0.05, but the move is 0.5 and ends 0.425 beyond it.
    Place(start, 0.0f);
    controller->BattleMapMove({30.0f, 0.0f});
    EXPECT_FLOAT_EQ(Position().x, start - 10.0f * Step(30.0f));
    EXPECT_LT(Position().x, CameraController::MapMinX);
    controller->BattleMapMove({30.0f, 0.0f}); // the next one sets it on the bound
    EXPECT_FLOAT_EQ(Position().x, CameraController::MapMinX);

    Place(CameraController::MapMaxX, CameraController::MapMaxY);
    // Negative deltas push towards the upper bounds, where the camera already stands, so neither
    // axis may change.
    controller->BattleMapMove({-30.0f, -30.0f});
    EXPECT_FLOAT_EQ(Position().x, CameraController::MapMaxX);
    EXPECT_FLOAT_EQ(Position().y, CameraController::MapMaxY);
    Place(0.0f, CameraController::MapMinY);
    controller->BattleMapMove({0.0f, 30.0f});
    EXPECT_FLOAT_EQ(Position().y, CameraController::MapMinY);
}

TEST_F(CameraControllerTest, AnOpenExclusivePanelHoldsTheMapCameraAndAHiddenOneDoesNot) {
    SetState(GameState::GAME_STATE_BATTLEMAP);
    UIWindow* equip = fx.ui->GetUIPanel("UIPanelEquip");
    ASSERT_NE(equip, nullptr);
    Place(0.0f, 0.0f);
    controller->CameraMovement({20.0f, 20.0f});
    EXPECT_EQ(Position(), glm::vec3(0, 0, -10));
    // Hiding with false keeps the panel registered, so the camera is freed by the panel being
    // hidden and not by its removal.
    equip->HideWindow(false);
    EXPECT_TRUE(fx.ui->HasUIPanel("UIPanelEquip"));
    controller->CameraMovement({20.0f, 20.0f});
    EXPECT_NE(Position(), glm::vec3(0, 0, -10));
}

TEST_F(CameraControllerTest, OtherStatesMoveNothing) {
    for (GameState s : {GameState::GAME_STATE_LOGIN, GameState::GAME_STATE_LOADING,
                        GameState::GAME_STATE_SELECTSCENE, GameState::GAME_STATE_INITIAL}) {
        SetState(s);
        Place(1.0f, 1.0f);
        controller->CameraMovement({50.0f, 50.0f});
        EXPECT_EQ(Position(), glm::vec3(1, 1, -10));
    }
}

} // namespace
