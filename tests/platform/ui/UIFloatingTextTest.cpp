#include <gtest/gtest.h>

#include "UIFixture.h"
#include "platform/render/Camera.h"
#include "platform/ui/UIFloatingText.h"
#include "platform/ui/UILabel.h"

using namespace platform;

namespace {

// A world camera of orthographic size 2 at the origin: 180 screen pixels per world unit on a
// 1280x720 screen, so a world point (x, y) shows at design pixels (180 x, 180 y).
struct FloatScene : UIFixture {
    GameObject* unit = nullptr;
    GameObject* text = nullptr;
    UIFloatingText* floating = nullptr;
    UILabel* label = nullptr;

    FloatScene() {
        GameObject* cam = engine.CreateObject("Main Camera");
        cam->SetTag("MainCamera");
        cam->AddComponent<Camera>()->SetOrthographicSize(2.0f);
        // The interface's own camera must not be taken for the world's.
        Object("UIRootCamera", {0, 0})->AddComponent<Camera>()->SetOrthographicSize(360.0f);
        unit = engine.CreateObject("Unit");
        unit->GetTransform().SetPosition({1.0f, 0.5f, 0.0f});
        text = Object("HeadShot", {0, 0});
        label = text->AddComponent<UILabel>();
        floating = text->AddComponent<UIFloatingText>();
        floating->SetRiseDistance(60.0f);
        floating->SetTarget(unit);
        floating->Show("HeadShot", {1.0f, 0.0f, 0.0f, 1.0f}, 1.0f);
    }
    glm::vec2 Ui() const { return glm::vec2(root->UiFromObject(*text)[3]); }
};

} // namespace

TEST(UIFloatingText, FollowsItsTargetRisesFadesAndRemovesItself) {
    FloatScene s;
    EXPECT_NEAR(s.Ui().x, 180.0f, 1e-3f);
    EXPECT_NEAR(s.Ui().y, 90.0f, 1e-3f);
    EXPECT_EQ(s.label->GetText(), "HeadShot");
    s.Frames(30); // half its life: risen 30, not yet fading
    EXPECT_NEAR(s.Ui().y, 120.0f, 1e-2f);
    EXPECT_NEAR(s.label->GetAlpha(), 1.0f, 1e-4f);

    s.unit->GetTransform().SetPosition({-1.0f, 0.5f, 0.0f});
    s.Frames(15); // three quarters: half faded, and over the moved target
    EXPECT_NEAR(s.Ui().x, -180.0f, 1e-3f);
    EXPECT_NEAR(s.Ui().y, 135.0f, 1e-2f);
    EXPECT_NEAR(s.label->GetAlpha(), 0.5f, 1e-2f);

    s.engine.DestroyImmediate(s.unit);
    s.Frames(5); // the target is gone: it stays where the target was last seen
    EXPECT_NEAR(s.Ui().x, -180.0f, 1e-3f);

    s.Frames(20);
    EXPECT_EQ(s.engine.FindObject("UIRoot/HeadShot"), nullptr);
}

TEST(UIFloatingText, StandsStillWhileTheGameIsPaused) {
    FloatScene s;
    s.Frames(10);
    glm::vec2 before = s.Ui();
    s.engine.GetTime().SetTimeScale(0.0f);
    s.Frames(200);
    EXPECT_EQ(s.Ui(), before);
    EXPECT_NE(s.engine.FindObject("UIRoot/HeadShot"), nullptr);
}
