/*
 * Checks how the boot fills the process-wide Globals from the components on the "GlobalScripts"
 * object, and what Globals then does with time scale, restart and quit. The tests create that
 * object, add managers to it, and then call GlobalsBoot::Awake, which looks up the components and
 * logs one line for each one it lacks. A log capture opened just before the step under test keeps
 * setup messages out of the result. The time scale tests change the configuration table, because
 * some modes read their speed from it.
 */
#include "core/Globals.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/GameComponents.h"
#include "app/GlobalsBoot.h"
#include "app/Starter.h"
#include "core/EventManager.h"
#include "core/GameStatusManager.h"
#include "core/GuideManager.h"
#include "platform/log/Log.h"
#include "profile/CurrencyManager.h"
#include "profile/DataCenter.h"
#include "profile/LocalMethod.h"
#include "profile/ProfileFixture.h"
#include "tables/DataTableManager.h"

namespace {

using platform::LogCapture;
using platform::LogLevel;
using profile_test::ProfileEngine;
using profile_test::ScopedDebugFlag;

// The order matters, since the first test compares it with the order of the logged lines. A
// manager added to the boot must be added here at the same position.
const std::vector<std::string> FieldsInLookupOrder = {
    "MScenesManager",    "MStarter",       "MUIManager",    "MDataTableManager", "MInputManager",
    "MCameraController", "MBattleManager", "MNPCManager",   "MSkillManager",     "MParticleManager",
    "MCurrencyManager",  "MDataCenter",    "MAudioManager", "MLocalMethod",      "MAchieveManager",
    "MGuideManager",     "MAdsHelper"};

// Takes the field names from the captured lines in log order. Only a line that starts with the
// prefix counts, so "global script does not have MAudioManager" yields "MAudioManager".
std::vector<std::string> MissingLines(const LogCapture& log) {
    std::vector<std::string> fields;
    const std::string prefix = "global script does not have ";
    for (const auto& line : log.Lines()) {
        if (line.text.rfind(prefix, 0) == 0) {
            fields.push_back(line.text.substr(prefix.size()));
        }
    }
    return fields;
}

class GlobalsTest : public ::testing::Test {
protected:
    // Declared before the engine, so the flag is set before the engine is built and restored after
    // it is gone.
    ScopedDebugFlag release{false};
    ProfileEngine fx;
};

// One of the seventeen managers is present, so sixteen lines are expected. Comparing whole vectors
// also catches a wrong order or a repeated line.
TEST_F(GlobalsTest, EachMissingComponentIsReportedByItsFieldNameInLookupOrder) {
    platform::GameObject* global = fx.engine.CreateObject("GlobalScripts");
    auto* tables = global->AddComponent<DataTableManager>();
    LogCapture log;
    GlobalsBoot::Awake(fx.engine);

    std::vector<std::string> expected;
    for (const std::string& field : FieldsInLookupOrder) {
        if (field != "MDataTableManager") {
            expected.push_back(field);
        }
    }
    EXPECT_EQ(MissingLines(log), expected);
    EXPECT_TRUE(log.Has(LogLevel::Error, "global script does not have MAudioManager"));
    EXPECT_EQ(Globals::Instance().MDataTableManager.Get(), tables);
    // A failed lookup leaves the handle empty and does not stop the boot, as the engine pointer
    // below is still set.
    EXPECT_EQ(Globals::Instance().MDataCenter.Get(), nullptr);
    EXPECT_EQ(Globals::Instance().GetEngine(), &fx.engine);
}

TEST_F(GlobalsTest, ManagersOnTheObjectAreRegistered) {
    platform::GameObject* global = fx.engine.CreateObject("GlobalScripts");
    auto* tables = global->AddComponent<DataTableManager>();
    auto* data = global->AddComponent<DataCenter>();
    auto* currency = global->AddComponent<CurrencyManager>();
    auto* local = global->AddComponent<LocalMethod>();
    auto* guide = global->AddComponent<GuideManager>();
    LogCapture log;
    GlobalsBoot::Awake(fx.engine);
    Globals& g = Globals::Instance();
    EXPECT_EQ(g.MDataTableManager.Get(), tables);
    EXPECT_EQ(g.MDataCenter.Get(), data);
    EXPECT_EQ(g.MCurrencyManager.Get(), currency);
    EXPECT_EQ(g.MLocalMethod.Get(), local);
    EXPECT_EQ(g.MGuideManager.Get(), guide);
    for (const char* field : {"MDataTableManager", "MDataCenter", "MCurrencyManager",
                              "MLocalMethod", "MGuideManager"}) {
        // Looks for the end of the missing line, "have " and the field name, so a failure names
        // the manager concerned.
        EXPECT_FALSE(log.Contains(std::string("have ") + field)) << field;
    }
    EXPECT_FALSE(guide->IsFootmanGuide || guide->IsCastleGuide || guide->IsWishGuide ||
                 guide->IsNewActorAlert || guide->IsNewSkillAlert);

    // The handles die with their components.
    fx.engine.DestroyImmediate(global);
    EXPECT_EQ(g.MDataCenter.Get(), nullptr);
    // The engine is still alive here, but Globals no longer gives it out once the global object is
    // destroyed.
    EXPECT_EQ(g.GetEngine(), nullptr);
}

// Every manager class is known to the boot: each field's component, added by its registered
// name, is found (a missing line is written exactly when a lookup fails).
TEST_F(GlobalsTest, EveryRegisteredManagerFillsItsField) {
    // The components below are created from their names, which works only for classes registered
    // first.
    RegisterGameComponents(fx.engine.GetFactory());
    platform::GameObject* global = fx.engine.CreateObject("GlobalScripts");
    for (const std::string& field : FieldsInLookupOrder) {
        // A class name is its field name without the leading M, so "MAudioManager" adds
        // "AudioManager".
        ASSERT_NE(global->AddComponent(field.substr(1)), nullptr) << field;
    }
    LogCapture log;
    GlobalsBoot::Awake(fx.engine);
    EXPECT_TRUE(MissingLines(log).empty());
}

// The battle state is set first so that the move to login shows in both the current and the last
// state, whatever earlier tests left in the shared instance.
TEST_F(GlobalsTest, WithoutTheGlobalObjectNothingIsReportedAndTheLoginStateIsSet) {
    GameStatusManager::Instance().SetGameState(GameState::GAME_STATE_BATTLE);
    LogCapture log;
    GlobalsBoot::Awake(fx.engine);
    EXPECT_TRUE(MissingLines(log).empty());
    EXPECT_EQ(GameStatusManager::Instance().MGameState(), GameState::GAME_STATE_LOGIN);
    EXPECT_EQ(GameStatusManager::Instance().MGameLastState(), GameState::GAME_STATE_BATTLE);
}

// Normal and Battle take the table's game speed, 1.5 here, while the other modes are fixed. Pause
// comes twice to show that a mode sets the scale outright and does not depend on the one before
// it.
TEST_F(GlobalsTest, TimeScaleOfEachMode) {
    platform::GameObject* global = fx.engine.CreateObject("GlobalScripts");
    global->AddComponent<DataTableManager>();
    GlobalsBoot::Awake(fx.engine);
    struct Case {
        TimeEnum mode;
        float scale;
    };
    const Case cases[] = {{TimeEnum::Pause, 0.0f},  {TimeEnum::Normal, 1.5f},
                          {TimeEnum::Vip, 2.0f},    {TimeEnum::Scene, 1.0f},
                          {TimeEnum::Battle, 1.5f}, {TimeEnum::Pause, 0.0f}};
    platform::Time& time = fx.engine.GetTime();
    for (const Case& c : cases) {
        Globals::Instance().ModifyTimeScale(c.mode);
        EXPECT_EQ(time.TimeScale(), c.scale) << static_cast<int>(c.mode);
    }
    Globals::Instance().ModifyTimeScale(TimeEnum::Vip);
    // Neither value matches a mode, so the scale of 2 from Vip must survive both calls.
    Globals::Instance().ModifyTimeScale(static_cast<TimeEnum>(5));
    Globals::Instance().ModifyTimeScale(static_cast<TimeEnum>(-1));
    EXPECT_EQ(time.TimeScale(), 2.0f);
}

// Builds its own engine because the tables have to be changed before the engine receives them. A
// game speed of 3 differs from the fixed 2 and 1, so a mode that reads the wrong source would
// show.
TEST(GlobalsTimeScale, VipAndSceneDoNotDependOnTheTable) {
    ScopedDebugFlag release(false);
    profile_test::Tables t = profile_test::Tables::Standard();
    t.gameSpeed = 3.0f;
    ProfileEngine fx(t);
    fx.engine.CreateObject("GlobalScripts")->AddComponent<DataTableManager>();
    GlobalsBoot::Awake(fx.engine);
    Globals::Instance().ModifyTimeScale(TimeEnum::Normal);
    EXPECT_EQ(fx.engine.GetTime().TimeScale(), 3.0f);
    Globals::Instance().ModifyTimeScale(TimeEnum::Vip);
    EXPECT_EQ(fx.engine.GetTime().TimeScale(), 2.0f);
    Globals::Instance().ModifyTimeScale(TimeEnum::Scene);
    EXPECT_EQ(fx.engine.GetTime().TimeScale(), 1.0f);
}

TEST_F(GlobalsTest, WithoutTheGlobalRecordTheGameSpeedModesChangeNothing) {
    // Replaces the configuration with a header and no record. This comes before the table manager
    // is added, so that the manager reads the replaced text.
    fx.engine.GetResources().AddText("Config/GameGlobalConfig", "header\n");
    fx.engine.CreateObject("GlobalScripts")->AddComponent<DataTableManager>();
    GlobalsBoot::Awake(fx.engine);
    // Vip needs no record and sets 2, a scale that would visibly change if the later calls fell
    // back to some default.
    Globals::Instance().ModifyTimeScale(TimeEnum::Vip);
    LogCapture log;
    Globals::Instance().ModifyTimeScale(TimeEnum::Normal);
    Globals::Instance().ModifyTimeScale(TimeEnum::Battle);
    EXPECT_EQ(fx.engine.GetTime().TimeScale(), 2.0f);
    // Each of the two failed calls logs one error. The capture starts after Vip, so nothing
    // earlier is counted.
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
}

TEST_F(GlobalsTest, RestartEmptiesTheEventBusAndKeepsTheManagers) {
    platform::GameObject* global = fx.engine.CreateObject("GlobalScripts");
    auto* data = global->AddComponent<DataCenter>();
    GlobalsBoot::Awake(fx.engine);
    auto subscription = EventManager::Subscribe("AchieveEvent:AchieveFightTimes");
    LogCapture log;
    Globals::Instance().Restart();
    EXPECT_TRUE(log.Has(LogLevel::Info, "[Globals]: Restart..."));
    EXPECT_FALSE(EventManager::HasName("AchieveEvent:AchieveFightTimes"));
    EXPECT_EQ(Globals::Instance().MDataCenter.Get(), data);
    // The list has already gone with the restart, so the old handle finds nothing to remove.
    subscription->Unsubscribe();
}

// The quit enters through the engine's notification, as it would when the application closes, and
// not by a direct call to Globals.
TEST_F(GlobalsTest, QuittingWithTheApplicationLogsAndEndsTheRun) {
    platform::GameObject* global = fx.engine.CreateObject("GlobalScripts");
    global->AddComponent<DataTableManager>();
    global->AddComponent<Starter>();
    LogCapture log;
    fx.engine.NotifyQuit();
    EXPECT_TRUE(log.Has(LogLevel::Info, "QuitGame"));
    EXPECT_TRUE(fx.engine.IsQuitting());
}

} // namespace
