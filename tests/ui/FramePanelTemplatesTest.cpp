// The shipped frame panels, scenes and the empty carrier: they build, bind their layout fields
// and name only sprites and images that exist.

#include <string>

#include <gtest/gtest.h>

#include "FrameFixture.h"
#include "platform/log/Log.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/ui/TweenPosition.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/UITexture.h"
#include "ui/UICommon.h"
#include "ui/UIPanelBackground.h"
#include "ui/UIPanelLabelTip.h"
#include "ui/UIPanelLoading.h"
#include "ui/UIPanelLoginBackground.h"
#include "ui/UIPanelMessage.h"

namespace {

using platform::GameObject;

// Options whose resource root is CD_SOURCE_RESOURCES. The tests below add no templates of their
// own, so what they build comes from there.
frame_test::Options Shipped() {
    frame_test::Options o;
    o.resourceRoot = CD_SOURCE_RESOURCES;
    return o;
}

class FramePanelTemplatesTest : public ::testing::Test {
protected:
    // fx takes its options in the initializer list, so the resource root is already set when
    // Boot() runs.
    FramePanelTemplatesTest() : fx(Shipped()) { fx.Boot(); }

    // Every sprite and image under an object is defined.
    void ExpectArtExists(const GameObject& root) {
        for (auto* sprite : root.GetComponentsInChildren<platform::UISprite>(true)) {
            // The object's name and the sprite name go into the failure text, because one call may
            // check many widgets.
            EXPECT_TRUE(fx.engine.GetSprites().Has(sprite->GetSpriteName()))
                << root.GetName() << ": sprite " << sprite->GetSpriteName();
        }
        for (auto* texture : root.GetComponentsInChildren<platform::UITexture>(true)) {
            // The lookup is given two extensions, so an image in either format satisfies it.
            EXPECT_TRUE(
                fx.engine.GetResources().FindFile(texture->GetTexturePath(), {".svg", ".png"}))
                << root.GetName() << ": texture " << texture->GetTexturePath();
        }
    }

    frame_test::FrameEngine fx;
};

TEST_F(FramePanelTemplatesTest, EveryFramePanelBuildsWithoutComplaint) {
    // The capture starts before the first panel is built, so anything logged while a template is
    // read counts against the zero checks at the end.
    platform::LogCapture log;
    for (const char* name :
         {"UIPanelLoading", "UIPanelLabelTip", "UIPanelBackground", "UIPanelLoginBackground"}) {
        SCOPED_TRACE(name);
        UIWindow* panel = fx.ui->GetUIPanel(name);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->WindowName(), name);
        ExpectArtExists(panel->GetGameObject());
    }
    // The message panel is instantiated straight from its template instead of through GetUIPanel,
    // so this part checks its component and art but not its registration by name.
    GameObject* message = fx.engine.Instantiate("UIPanel/UIPanelMessage", fx.ui->PanelParent());
    ASSERT_NE(message, nullptr);
    EXPECT_NE(message->GetComponent<UIPanelMessage>(), nullptr);
    ExpectArtExists(*message);
    // A few frames let the first-frame hooks and updates run while the capture is still alive, so
    // late complaints are counted too.
    fx.Frames(3);
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 0u);
    EXPECT_EQ(log.Count(platform::LogLevel::Warning), 0u);
}

TEST_F(FramePanelTemplatesTest, TheCurtainBindsAllItsPartsAndStartsOpen) {
    // The argument true asks for the anchor parent instead of the panel container.
    auto* curtain = fx.ui->GetUIPanel<UIPanelLoading>(true);
    ASSERT_NE(curtain, nullptr);
    EXPECT_TRUE(curtain->leftBackground && curtain->rightBackground && curtain->logoTexture &&
                curtain->fontAlphaA && curtain->fontAlphaB && curtain->tips && curtain->loading);
    // The two halves stand at mirrored offsets, 0.76 to either side of zero.
    EXPECT_FLOAT_EQ(curtain->LeftOffset(), -0.76f);
    EXPECT_FLOAT_EQ(curtain->RightOffset(), 0.76f);
    EXPECT_FALSE(curtain->IsOpen());
}

TEST_F(FramePanelTemplatesTest, TheLabelTipShowsForTwoSeconds) {
    auto* tip = fx.ui->GetUIPanel<UIPanelLabelTip>();
    ASSERT_NE(tip, nullptr);
    EXPECT_TRUE(tip->Description);
    EXPECT_FLOAT_EQ(tip->controlTime, 2.0f);
}

TEST_F(FramePanelTemplatesTest, TheLoginBackgroundSwitchesItsBackdropShader) {
    auto* background = fx.ui->GetUIPanel<UIPanelLoginBackground>(true);
    ASSERT_NE(background, nullptr);
    // Both handles are dereferenced below, so an unbound one has to end the test here.
    ASSERT_TRUE(background->mSkyBox && background->mBackground);
    // It starts in the look a closing help panel gives it back.
    EXPECT_EQ(background->mBackground->GetShader(), "lit");
    background->ChangeLoginBackgroundShader(false); // the help panel opens
    EXPECT_EQ(background->mBackground->GetShader(), "unlit");
    background->ChangeLoginBackgroundShader(true); // and closes
    EXPECT_EQ(background->mBackground->GetShader(), "lit");
    // The sky box is read once, after both switches: it is unlit while the backdrop is lit again,
    // so the two shaders are not simply set alike.
    EXPECT_EQ(background->mSkyBox->GetShader(), "unlit");
}

TEST_F(FramePanelTemplatesTest, TheEmptyCarrierIsEmpty) {
    GameObject* o = UICommon::CreateEmptyObj();
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->GetName(), "EmptyGameObject");
    EXPECT_TRUE(o->GetAllComponents().empty());
    EXPECT_EQ(o->GetChildCount(), 0u);
}

TEST_F(FramePanelTemplatesTest, TheFourPlayedScenesHaveAMainCamera) {
    for (const char* scene : {"Login", "MenuScene", "BattleMap", "Battle"}) {
        SCOPED_TRACE(scene);
        // The scenes are loaded one after another into the same engine, so the camera is asked for
        // again after each load and not kept from the scene before.
        ASSERT_TRUE(fx.engine.GetScenes().LoadScene(scene));
        platform::Camera* camera = fx.engine.GetMainCamera();
        ASSERT_NE(camera, nullptr);
        EXPECT_TRUE(camera->GetGameObject().CompareTag("MainCamera"));
        EXPECT_FLOAT_EQ(camera->GetOrthographicSize(), 2.0f);
    }
}

} // namespace
