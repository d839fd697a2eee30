#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "app/LoginScene.h"
#include "app/MenuScene.h"
#include "core/GameStatusManager.h"
#include "frame/ScenesManager.h"
#include "platform/log/Log.h"
#include "platform/ui/UILabel.h"
#include "ui/FrameFixture.h"
#include "ui/UIPanelLoading.h"
#include "ui/UIWindow.h"

namespace {

using platform::GameObject;

// A stand-in panel of any name, for the panels that the scene flow closes by name.
class NamedPanel : public UIWindow {
public:
    explicit NamedPanel(const std::string& name) : UIWindow(name) {}
};

constexpr const char* LoadingXml = R"(<object name="UIPanelLoading">
    <UIPanelLoading/>
    <object name="leftBackground"><UIAnchor/></object>
    <object name="rightBackground"><UIAnchor/></object>
    <object name="logoTexture"><UITexture/></object>
    <object name="fontAlphaA"><UISprite/></object>
    <object name="fontAlphaB"><UISprite/></object>
    <object name="tips"><UILabel/></object>
    <object name="loading"><UILabel/></object>
  </object>)";

// The added element starts a change to the login scene during Boot. Without it the engine stays in
// its start scene until a test acts.
frame_test::Options WithBoot() {
    frame_test::Options o;
    o.managers = std::string(frame_test::DefaultManagers) + "<Starter/>";
    return o;
}

class ScenesManagerTest : public ::testing::Test {
protected:
    // Does not boot: the tests do that themselves, so one can remove a template first and another
    // can look at the state right after Boot.
    explicit ScenesManagerTest(frame_test::Options options = {}) : fx(std::move(options)) {
        for (const char* name :
             {"UIPanelShop", "UIPanelMonsterUpgrade", "UIPanelWish", "UIPanelEquip",
              "UIPanelBattle", "UIPanelAchieve", "UIPanelMenu", "UIPanelStory", "UIPanelLogin"}) {
            std::string n = name;
            // The lambda holds its own copy of the name, since it is called long after the loop
            // variable is gone. The name serves as both the component's tag and the window's name.
            fx.engine.GetFactory().Add(n, [n] { return std::make_shared<NamedPanel>(n); });
            fx.AddTemplate("UIPanel/" + n, "<object name=\"" + n + "\"><" + n + "/></object>");
        }
        fx.AddTemplate("UIPanel/UIPanelLoading", LoadingXml);
        fx.AddTemplate(
            "UIPanel/UIPanelLoginBackground",
            R"(<object name="UIPanelLoginBackground"><UIPanelLoginBackground/></object>)");
        // LoginThing is a marker: finding it shows that the login scene is still loaded.
        fx.AddTemplate("Scenes/Login", R"(<scene><object name="LoginScene"><LoginScene/></object>
                                         <object name="LoginThing"/></scene>)");
        fx.AddTemplate("Scenes/MenuScene",
                       R"(<scene><object name="MenuScene"><MenuScene/></object></scene>)");
        fx.AddTemplate("Scenes/BattleMap", R"(<scene><object name="Map"/></scene>)");
        fx.AddTemplate("Scenes/Battle", R"(<scene><object name="Field"/></scene>)");
    }
    ScenesManager& Scenes() { return *fx.Manager<ScenesManager>(); }
    GameState State() const { return GameStatusManager::Instance().MGameState(); }
    // Frames until the change has finished (the loading state is over).
    int ChangeAndWait(const std::string& scene, GameState state) {
        // When the curtain is used, the loading state is set before ChangeScene returns, so the
        // wait cannot end early. The result is then about 61 frames, 60 for the second and one for
        // the load.
        Scenes().ChangeScene(scene, state);
        return fx.FramesUntil([&] { return State() != GameState::GAME_STATE_LOADING; });
    }
    UIPanelLoading* Curtain() {
        // FindUIPanel looks up a panel without building one, so null means that no curtain has
        // been made yet.
        return dynamic_cast<UIPanelLoading*>(fx.ui->FindUIPanel("UIPanelLoading"));
    }

    frame_test::FrameEngine fx;
};

class ScenesManagerBootTest : public ScenesManagerTest {
protected:
    ScenesManagerBootTest() : ScenesManagerTest(WithBoot()) {}
};

TEST_F(ScenesManagerBootTest, BootChangesToLoginWithoutCurtainOrWaitThenAsksTheCurtainToOpen) {
    fx.Boot(); // the start scene's boot component starts the change while it is built
    EXPECT_EQ(Scenes().SceneID(), -1);
    EXPECT_EQ(Scenes().GetCurrentSceneName(), "");
    // The state is already the target one although the scene is not loaded and its name is still
    // empty.
    EXPECT_EQ(State(), GameState::GAME_STATE_LOGIN);
    EXPECT_FALSE(fx.ui->HasUIPanel("UIPanelLoading")); // no curtain when leaving the start scene

    fx.Frames(1); // no one-second wait: the load completes on the next frame
    EXPECT_EQ(fx.engine.GetScenes().ActiveSceneName(), "Login");
    EXPECT_EQ(Scenes().GetCurrentSceneName(), "Login");
    EXPECT_EQ(State(), GameState::GAME_STATE_LOGIN);
    // The state before this one is still the initial one, so this change went straight to login
    // without passing through loading.
    EXPECT_EQ(GameStatusManager::Instance().MGameLastState(), GameState::GAME_STATE_INITIAL);
    // The end of the change asked the curtain to open; it was built then, under the ordinary
    // parent, and never covered the screen.
    UIPanelLoading* curtain = Curtain();
    ASSERT_NE(curtain, nullptr);
    EXPECT_EQ(curtain->GetGameObject().GetParent(), fx.ui->PanelParent());
    // In these tests state 0 is the curtain covering the screen, 1 is a request to open it, and -1
    // is the end of the opening. IsOpen tells whether the panel is shown, so it is true while the
    // curtain covers and false once it has opened.
    EXPECT_EQ(curtain->GetState(), 1);
    EXPECT_FALSE(curtain->IsOpen());
    fx.Frames(1);
    EXPECT_EQ(curtain->GetState(), -1);
    EXPECT_FALSE(curtain->IsOpen());
}

TEST_F(ScenesManagerBootTest, LoginSceneOpensItsPanelAndItsBackgroundUnderTheAnchoredParent) {
    fx.Boot();
    // The first frame completes the load, and the second gives the new scene a whole frame of its
    // own.
    fx.Frames(2);
    auto* controller = fx.engine.FindComponent<LoginScene>();
    ASSERT_NE(controller, nullptr);
    ASSERT_TRUE(controller->mUIPanelLogin);
    EXPECT_EQ(controller->mUIPanelLogin->WindowName(), "UIPanelLogin");
    EXPECT_EQ(controller->mUIPanelLogin->GetGameObject().GetParent(), fx.ui->PanelParent());
    UIWindow* background = fx.ui->FindUIPanel("UIPanelLoginBackground");
    ASSERT_NE(background, nullptr);
    // The background has a different parent from the login panel, the same one the curtain gets
    // when it covers the screen.
    EXPECT_EQ(background->GetGameObject().GetParent(), fx.ui->AnchorParent());
}

TEST_F(ScenesManagerTest, ALaterChangeShowsTheCurtainWaitsASecondAndOpensItAtTheEnd) {
    fx.Boot();
    // Loading directly leaves the start scene without a change by the manager. From scene index 1
    // onwards the next change uses the curtain and the wait.
    fx.engine.GetScenes().LoadScene("Login");
    ASSERT_EQ(fx.engine.GetScenes().ActiveSceneIndex(), 1);

    Scenes().ChangeScene("MenuScene", GameState::GAME_STATE_SELECTSCENE);
    EXPECT_EQ(State(), GameState::GAME_STATE_LOADING);
    UIPanelLoading* curtain = Curtain();
    ASSERT_NE(curtain, nullptr);
    EXPECT_EQ(curtain->GetGameObject().GetParent(), fx.ui->AnchorParent());
    EXPECT_EQ(curtain->GetState(), 0);
    EXPECT_EQ(curtain->tips->GetText(), "Build towers early");

    fx.Frames(30); // half a second: closed, still in the old scene
    EXPECT_TRUE(curtain->IsOpen());
    EXPECT_NE(fx.engine.FindObject("LoginThing"), nullptr);
    EXPECT_EQ(State(), GameState::GAME_STATE_LOADING);

    // Adds the 30 frames already run, so that the count covers the whole change.
    int frames = 30 + fx.FramesUntil([&] { return Scenes().GetCurrentSceneName() == "MenuScene"; });
    EXPECT_NEAR(frames, 61, 1); // one second, then the load on the next frame
    EXPECT_EQ(fx.engine.FindObject("LoginThing"), nullptr);
    EXPECT_EQ(State(), GameState::GAME_STATE_SELECTSCENE);
    EXPECT_EQ(curtain->GetState(), 1);
    fx.FramesUntil([&] { return curtain->GetState() == -1; });
    EXPECT_FALSE(curtain->IsOpen());
}

TEST_F(ScenesManagerTest, TheWaitIsGameTime) {
    fx.Boot();
    fx.engine.GetScenes().LoadScene("Login");
    Scenes().ChangeScene("BattleMap", GameState::GAME_STATE_BATTLEMAP);
    // 200 frames would be more than three seconds at normal speed. Since the full 61 are still
    // needed afterwards, none of the stopped time was counted.
    fx.engine.GetTime().SetTimeScale(0.0f);
    fx.Frames(200);
    EXPECT_EQ(fx.engine.GetScenes().ActiveSceneName(), "Login");
    fx.engine.GetTime().SetTimeScale(1.0f);
    EXPECT_NEAR(fx.FramesUntil([&] { return Scenes().GetCurrentSceneName() == "BattleMap"; }), 61,
                1);
}

TEST_F(ScenesManagerTest, LeavingTheMapClosesShopUpgradeAndWishButKeepsTheLineUp) {
    fx.Boot();
    ChangeAndWait("BattleMap", GameState::GAME_STATE_BATTLEMAP);
    EXPECT_EQ(State(), GameState::GAME_STATE_BATTLEMAP);
    for (const char* name :
         {"UIPanelShop", "UIPanelMonsterUpgrade", "UIPanelWish", "UIPanelEquip"}) {
        ASSERT_NE(fx.ui->GetUIPanel(name), nullptr);
    }
    fx.ui->GetUIPanel("UIPanelWish")->HideWindow(false); // hidden ones go too
    // The weak handle shows that the panel was destroyed and not just dropped from the list, and
    // it can be asked after the panel is gone.
    platform::Weak<UIWindow> shop = fx.ui->FindUIPanel("UIPanelShop")->GetWeak<UIWindow>();
    UIWindow* equip = fx.ui->FindUIPanel("UIPanelEquip");

    ChangeAndWait("Battle", GameState::GAME_STATE_BATTLE);
    EXPECT_FALSE(fx.ui->HasUIPanel("UIPanelShop"));
    EXPECT_FALSE(fx.ui->HasUIPanel("UIPanelMonsterUpgrade"));
    EXPECT_FALSE(fx.ui->HasUIPanel("UIPanelWish"));
    EXPECT_FALSE(shop.IsAlive());
    // Comparing pointers shows that the panel is the same one and was not closed and built anew.
    EXPECT_EQ(fx.ui->FindUIPanel("UIPanelEquip"), equip);
    EXPECT_EQ(State(), GameState::GAME_STATE_BATTLE);
}

TEST_F(ScenesManagerTest, LeavingTheBattleClosesTheBattlePanelOnly) {
    fx.Boot();
    ChangeAndWait("Battle", GameState::GAME_STATE_BATTLE);
    fx.ui->GetUIPanel("UIPanelBattle");
    fx.ui->GetUIPanel("UIPanelShop");
    // What gets closed depends on the scene being left: the shop, which goes when the map is left,
    // stays here.
    ChangeAndWait("BattleMap", GameState::GAME_STATE_BATTLEMAP);
    EXPECT_FALSE(fx.ui->HasUIPanel("UIPanelBattle"));
    EXPECT_TRUE(fx.ui->HasUIPanel("UIPanelShop"));
}

TEST_F(ScenesManagerTest, TheMenuSceneReplacesTheAchievementPanelWithAFreshHiddenOne) {
    fx.Boot();
    ChangeAndWait("MenuScene", GameState::GAME_STATE_SELECTSCENE);
    UIWindow* first = fx.ui->FindUIPanel("UIPanelAchieve");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetGameObject().GetParent(), fx.ui->AnchorParent());
    EXPECT_FALSE(first->GetGameObject().IsActiveSelf());
    EXPECT_TRUE(fx.ui->HasUIPanel("UIPanelMenu"));
    first->HideWindow(true);
    // Taken because the raw pointer must not be followed once the panel is destroyed. Comparing
    // addresses would prove little, as a new panel could be given the old one's.
    platform::Weak<UIWindow> firstHandle = first->GetWeak<UIWindow>();

    ChangeAndWait("MenuScene", GameState::GAME_STATE_SELECTSCENE);
    UIWindow* second = fx.ui->FindUIPanel("UIPanelAchieve");
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(firstHandle.IsAlive());
    // The new panel must be hidden like the first, so the scene prepares it without showing it.
    EXPECT_FALSE(second->GetGameObject().IsActiveSelf());
}

TEST_F(ScenesManagerTest, TheMenuSceneClosesALeftoverBriefingAndKeepsAnExistingAchievementPanel) {
    fx.Boot();
    fx.ui->GetUIPanel("UIPanelStory");
    UIWindow* achieve = fx.ui->GetUIPanel("UIPanelAchieve");
    // No curtain, wait or closing of panels takes part, so what happens to the two panels is the
    // menu scene's own doing.
    fx.engine.GetScenes().LoadSceneAsync("MenuScene"); // not through ChangeScene: nothing closed
    fx.Frames(1);
    EXPECT_FALSE(fx.ui->HasUIPanel("UIPanelStory"));
    EXPECT_EQ(fx.ui->FindUIPanel("UIPanelAchieve"), achieve);
    // The panel was shown before the load and stays so: the scene hides the one it builds itself,
    // not one it finds.
    EXPECT_TRUE(achieve->GetGameObject().IsActiveSelf());
}

TEST_F(ScenesManagerTest, SceneIDKeepsItsValueAcrossChanges) {
    fx.Boot();
    // Any value other than the initial -1 would do, so that a reset during a change would be
    // noticed.
    Scenes().SetSceneID(127);
    ChangeAndWait("Battle", GameState::GAME_STATE_BATTLE);
    ChangeAndWait("MenuScene", GameState::GAME_STATE_SELECTSCENE);
    EXPECT_EQ(Scenes().SceneID(), 127);
}

TEST_F(ScenesManagerTest, MissingLoadingTemplateSkipsTheCurtainButTheChangeCompletes) {
    fx.engine.GetResources().RemoveText("UIPanel/UIPanelLoading");
    fx.Boot();
    // Moves off the start scene, where the curtain would be skipped anyway and the missing
    // template would not matter.
    fx.engine.GetScenes().LoadScene("Login");
    platform::LogCapture log;
    // The wait does not depend on the curtain, so the change takes as long as it does with one.
    EXPECT_NEAR(ChangeAndWait("BattleMap", GameState::GAME_STATE_BATTLEMAP), 61, 1);
    EXPECT_EQ(State(), GameState::GAME_STATE_BATTLEMAP);
    EXPECT_FALSE(fx.ui->HasUIPanel("UIPanelLoading"));
    EXPECT_TRUE(log.Contains("UIPanel/UIPanelLoading"));
}

TEST_F(ScenesManagerTest, AnUnknownSceneIsReportedAndTheCurtainOpensAgain) {
    fx.Boot();
    fx.engine.GetScenes().LoadScene("Login");
    // Gives the failed change a known state to fall back to, different from both the loading state
    // and the one asked for.
    GameStatusManager::Instance().SetGameState(GameState::GAME_STATE_LOGIN);
    platform::LogCapture log;
    Scenes().ChangeScene("Nowhere", GameState::GAME_STATE_BATTLE);
    // Goes well past the 61 frames of a normal change, so the load has been tried and has failed
    // by now.
    fx.Frames(90);
    EXPECT_EQ(fx.engine.GetScenes().ActiveSceneName(), "Login");
    // The name is still empty because the login scene was loaded directly and no change by the
    // manager has succeeded.
    EXPECT_EQ(Scenes().GetCurrentSceneName(), "");
    EXPECT_EQ(State(), GameState::GAME_STATE_LOGIN);
    EXPECT_TRUE(log.Contains("Nowhere"));
    // Leaves the curtain a second to finish opening, so that a failed load does not keep the
    // screen covered.
    fx.Frames(60);
    EXPECT_FALSE(Curtain()->IsOpen());
}

} // namespace
