// The boot from the shipped start scene, on fixture tables and an empty in-memory store.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/GameComponents.h"
#include "app/Starter.h"
#include "core/GameStatusManager.h"
#include "core/Globals.h"
#include "core/GuideManager.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneManager.h"
#include "profile/CurrencyManager.h"
#include "profile/DataCenter.h"
#include "profile/LocalMethod.h"
#include "profile/ProfileFixture.h"
#include "tables/DataTableManager.h"
#include "ui/UIManager.h"
#include "ui/UIPanelLabelTip.h"

namespace {

using platform::LogCapture;
using platform::LogLevel;
using profile_test::ProfileEngine;
using profile_test::ScopedDebugFlag;
using profile_test::Tables;

// Records the game state on every frame, after the first-frame hooks and before the routines
// (where a scene change finishes), so the boot's states are seen even when they change within
// one frame.
class StateProbe : public platform::Component {
public:
    void Update() override {
        seen.push_back(GameStatusManager::Instance().MGameState());
        seenLast.push_back(GameStatusManager::Instance().MGameLastState());
    }
    // Grows in step with seenLast: index i of both vectors belongs to the same frame, counted from
    // the first frame the probe was updated in.
    std::vector<GameState> seen;
    std::vector<GameState> seenLast;
};

class BootTest : public ::testing::Test {
protected:
    // The factory is filled first, because a scene can only build component types registered
    // there, and the build list is read before a test asks for a scene by name.
    BootTest() : fx(Tables::Standard(), CD_SOURCE_RESOURCES) {
        RegisterGameComponents(fx.engine.GetFactory());
        fx.engine.GetScenes().LoadBuildList();
        // The status manager is one instance for the whole process, so a state may be left from an
        // earlier test. The first call makes the current state INVALID but leaves the old one as
        // the last state; the second pushes that out too.
        GameStatusManager::Instance().SetGameState(GameState::GAME_STATE_INVALID);
        GameStatusManager::Instance().SetGameState(GameState::GAME_STATE_INVALID);
    }
    GameStatusManager& Status() { return GameStatusManager::Instance(); }
    // Frames until the requested login scene was loaded or refused (the scene itself belongs
    // to the scene flow); false when no load of "Login" happened within two seconds.
    bool RunUntilLoginLoadAttempted(const LogCapture& log) {
        // A headless frame lasts 1/60 s, so 120 frames make the two seconds.
        for (int frame = 0; frame < 120; ++frame) {
            fx.engine.RunFrame();
            // Either outcome ends the wait. The caller's capture must be open before the load is
            // tried, or a refusal would go unnoticed and the loop would run to its limit.
            if (fx.engine.GetScenes().ActiveSceneName() == "Login" ||
                log.Contains("Scene Login could not be loaded")) {
                return true;
            }
        }
        return false;
    }

    // Declared before fx, so it is constructed first and destroyed last, and covers the engine's
    // whole life.
    ScopedDebugFlag release{false};
    ProfileEngine fx;
};

TEST_F(BootTest, StartSceneFillsTheRegistryAndRequestsTheLoginScene) {
    ASSERT_EQ(fx.engine.GetScenes().IndexOf("SceneStart"), 0);
    EXPECT_EQ(fx.engine.GetScenes().IndexOf("Login"), 1);

    platform::GameObject* probeObject = fx.engine.CreateObject("Probe");
    // The probe exists before the scene is loaded; without this call the load would destroy it and
    // leave the pointer dangling.
    probeObject->DontDestroyOnLoad();
    auto* probe = probeObject->AddComponent<StateProbe>();

    // Lives outside the block because the capture ends with it, while the expected states further
    // down still depend on the answer.
    bool hasScenesManager = false;
    {
        LogCapture boot;
        ASSERT_TRUE(fx.engine.GetScenes().LoadScene("SceneStart"));
        hasScenesManager = !boot.Contains("global script does not have MScenesManager");
        if (hasScenesManager) {
            // The shipped start scene carries every manager.
            EXPECT_FALSE(boot.Contains("global script does not have"));
        }
    }
    EXPECT_EQ(fx.engine.GetScenes().ActiveSceneIndex(), 0);
    EXPECT_TRUE(fx.engine.RunsInBackground());
    EXPECT_FALSE(fx.engine.ScreenMaySleep());

    // Created: the registry is filled from "GlobalScripts" and the change to "Login" started.
    platform::GameObject* global = fx.engine.FindObject("GlobalScripts");
    ASSERT_NE(global, nullptr);
    Globals& g = Globals::Instance();
    // Equality alone would also hold if both sides were null, so the same six entries are checked
    // against null afterwards.
    EXPECT_EQ(g.MStarter.Get(), global->GetComponent<Starter>());
    EXPECT_EQ(g.MDataTableManager.Get(), global->GetComponent<DataTableManager>());
    EXPECT_EQ(g.MDataCenter.Get(), global->GetComponent<DataCenter>());
    EXPECT_EQ(g.MCurrencyManager.Get(), global->GetComponent<CurrencyManager>());
    EXPECT_EQ(g.MLocalMethod.Get(), global->GetComponent<LocalMethod>());
    EXPECT_EQ(g.MGuideManager.Get(), global->GetComponent<GuideManager>());
    EXPECT_NE(g.MStarter.Get(), nullptr);
    EXPECT_NE(g.MDataTableManager.Get(), nullptr);
    EXPECT_NE(g.MDataCenter.Get(), nullptr);
    EXPECT_NE(g.MCurrencyManager.Get(), nullptr);
    EXPECT_NE(g.MLocalMethod.Get(), nullptr);
    EXPECT_NE(g.MGuideManager.Get(), nullptr);
    // LOADING lasts only for the instant inside the scene manager's ChangeScene.
    EXPECT_EQ(Status().MGameState(), GameState::GAME_STATE_LOGIN);
    // With a scenes manager the states run INVALID, LOADING, LOGIN, which leaves LOADING as the
    // last one. Without it LOGIN directly follows the INVALID set by the fixture.
    EXPECT_EQ(Status().MGameLastState(),
              hasScenesManager ? GameState::GAME_STATE_LOADING : GameState::GAME_STATE_INVALID);
    EXPECT_EQ(fx.Store().Plain("1"), "1"); // the profile restored itself

    // First frame: the boot state, twice; the balances restore.
    LogCapture log;
    fx.engine.RunFrame();
    // No frame has run before this one, so entry 0 is the first frame. The assertion also guards
    // the indexing below.
    ASSERT_EQ(probe->seen.size(), 1u);
    // Setting INITIAL twice moves the pair of current and last state from LOGIN and its
    // predecessor to INITIAL and LOGIN, then to INITIAL and INITIAL.
    EXPECT_EQ(probe->seen[0], GameState::GAME_STATE_INITIAL);
    EXPECT_EQ(probe->seenLast[0], GameState::GAME_STATE_INITIAL);
    EXPECT_EQ(Status().MGameNextState(), GameState::GAME_STATE_INVALID);
    EXPECT_EQ(fx.Store().Plain("power"), "30");
    EXPECT_EQ(fx.Store().Plain("money"), "0");
    EXPECT_EQ(fx.Store().Plain("signInDays"), "1");
    EXPECT_TRUE(log.Contains("!!!!!GUID: "));

    // More frames run only if the first one did not already bring up "Login". The capture was
    // opened before that frame, so a refusal logged during it counts as well.
    EXPECT_TRUE(fx.engine.GetScenes().ActiveSceneName() == "Login" ||
                RunUntilLoginLoadAttempted(log));
    if (hasScenesManager && fx.engine.GetScenes().ActiveSceneName() == "Login") {
        // The end of the change to "Login" sets the login state again.
        EXPECT_EQ(Status().MGameState(), GameState::GAME_STATE_LOGIN);
        EXPECT_EQ(Status().MGameLastState(), GameState::GAME_STATE_INITIAL);
    }
    EXPECT_NE(fx.engine.FindObject("GlobalScripts"), nullptr);
}

TEST_F(BootTest, TheGlobalObjectSurvivesSceneLoads) {
    ASSERT_TRUE(fx.engine.GetScenes().LoadScene("SceneStart"));
    fx.engine.RunFrame();
    fx.engine.GetResources().AddText("Scenes/Elsewhere", "<scene><object name=\"Stone\"/></scene>");
    ASSERT_TRUE(fx.engine.GetScenes().LoadScene("Elsewhere"));
    fx.engine.RunFrame();
    // Proves that the second scene was really built; otherwise finding "GlobalScripts" below could
    // just mean that the old scene was still there.
    ASSERT_NE(fx.engine.FindObject("Stone"), nullptr);
    platform::GameObject* global = fx.engine.FindObject("GlobalScripts");
    ASSERT_NE(global, nullptr);
    EXPECT_EQ(Globals::Instance().MDataCenter.Get(), global->GetComponent<DataCenter>());
    EXPECT_NE(Globals::Instance().MDataCenter.Get(), nullptr);
}

TEST_F(BootTest, ASecondRunReadsTheProfileTheFirstRunWrote) {
    ASSERT_TRUE(fx.engine.GetScenes().LoadScene("SceneStart"));
    fx.engine.RunFrame();
    DataCenter* data = Globals::Instance().MDataCenter.Get();
    CurrencyManager* currency = Globals::Instance().MCurrencyManager.Get();
    ASSERT_TRUE(data && currency);
    // The first run's pointers are used before the second engine boots, because that boot refills
    // the shared registry with its own managers.
    data->SetLevelStore(4, 2);
    currency->AddDiamond(9);
    std::string guid = fx.Store().Plain("GUID");

    ProfileEngine second(Tables::Standard(), CD_SOURCE_RESOURCES);
    RegisterGameComponents(second.engine.GetFactory());
    // Carries over the raw stored strings, as a restart on the same device would find them. Keys
    // the second store already has are left alone, so a key written several times is copied once,
    // with its final value.
    for (const std::string& key : fx.Store().written) {
        if (!second.Store().HasKey(key)) {
            // The qualified name calls the base store's SetString directly, bypassing any override
            // in the fixture's store.
            second.Store().MemoryPreferenceStore::SetString(key, fx.Store().GetString(key));
        }
    }
    // Set before the load, so the second boot runs on this date from its start.
    second.engine.GetClock().Set({2024, 3, 10, 12, 0, 0});
    ASSERT_TRUE(second.engine.GetScenes().LoadScene("SceneStart"));
    // The balances are restored in the first frame, not during the load, so the diamonds can't be
    // checked earlier.
    second.engine.RunFrame();
    // The value read is one above the value set: 2 gives 3 here, just as 1 is stored as "2" in the
    // message strip test.
    EXPECT_EQ(Globals::Instance().MDataCenter->GetLevelStore(4), 3);
    EXPECT_EQ(Globals::Instance().MCurrencyManager->GetDiamond(), 9);
    EXPECT_EQ(second.Store().Plain("GUID"), guid);
}

// The player learns from the message strip that progress cannot be saved, once, and again when
// saving works.
TEST_F(BootTest, RefusedSavesAreShownOnTheMessageStripAndSoIsTheirReturn) {
    using profile_test::Header;
    using profile_test::Row;
    // Each row repeats its text in all three columns after the id, so the result does not depend
    // on which of them the strip reads.
    fx.engine.GetResources().AddText(
        "Config/WordConfig", Header(4) + Row({"2580", "no save", "no save", "no save"}) +
                                 Row({"2581", "saved again", "saved again", "saved again"}));
    // Set before the load, so the writes made while booting are already refused.
    fx.Store().refuseAll = true;
    ASSERT_TRUE(fx.engine.GetScenes().LoadScene("SceneStart"));
    // Looks the panel up afresh on each call. A missing manager or panel gives a text that matches
    // neither message, so the expectation fails readably instead of crashing.
    auto strip = [] {
        UIManager* ui = Globals::Instance().MUIManager.Get();
        auto* tip =
            ui ? dynamic_cast<UIPanelLabelTip*>(ui->FindUIPanel("UIPanelLabelTip")) : nullptr;
        return tip ? tip->GetDescription() : std::string("<no strip>");
    };
    fx.engine.RunFrame();
    fx.engine.RunFrame();
    EXPECT_EQ(strip(), "no save");

    DataCenter* data = Globals::Instance().MDataCenter.Get();
    ASSERT_NE(data, nullptr);
    fx.Store().refuseAll = false;
    EXPECT_TRUE(data->SetLevelStore(4, 1));
    // No frame runs after the accepted save, so the new message must be on the strip by the time
    // SetLevelStore returns.
    EXPECT_EQ(strip(), "saved again");
    EXPECT_EQ(fx.Store().Plain("4"), "2");
}

} // namespace
