/*
 * Tests the manager that loads all config tables when its component wakes and answers lookups from
 * them. Table texts are put into the engine's resources first, and creating the component on an
 * active object then triggers the load. The current language comes from the global table at the
 * end of a complete load and selects the column used for word texts. Lookups also load a table on
 * demand, which covers a component that is not yet awake and a start load that ended early.
 */
#include "tables/DataTableManager.h"

#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/log/Log.h"
#include "tables/GameGlobalConfig.h"
#include "tables/MonsterConfig.h"
#include "tables/StageConfig.h"
#include "tables/WordConfig.h"

namespace {

using platform::LogCapture;
using platform::LogLevel;

// The seventh cell is the language, here 1.
const char* const GlobalTable = "a\tb\tc\td\te\tf\tg\th\ti\tj\n"
                                "1\t1.5\t2\t1000\t3\t30\t1\t2\t4\t5\n";
const char* const WordTable = "id\tcn\ten\tjp\n"
                              "2001\t\xe5\xbc\x80\tStart\t\xe3\x82\xb9\n";

// Gives each test its own engine. Texts must be added or removed before Create, because the load
// runs inside it.
class DataTableManagerTest : public ::testing::Test {
protected:
    DataTableManagerTest() : engine(Options()) {}
    static platform::EngineOptions Options() {
        platform::EngineOptions o;
        // A folder that does not exist, so only the texts added by the tests can be found.
        o.resourceRoot = "/nonexistent-resource-root";
        return o;
    }
    // Every table except those a test leaves out, each with a header row only.
    void AddAllTables() {
        for (const char* name :
             {"WordConfig", "UIAnimationConfig", "GameGlobalConfig", "MonsterConfig",
              "MonsterUpgradeConfig", "SkillConfig", "StageConfig", "ArmorTypeConfig", "ItemConfig",
              "CurrencyConversionConfig", "WishConfig", "CastleUpgradeConfig", "AchieveConfig",
              "DropOutConfig", "SignInConfig", "TipsConfig"}) {
            // A single header cell is enough for a table to load with no records and no error.
            engine.GetResources().AddText(std::string("Config/") + name, "header");
        }
        // These two replace the header-only texts added just above.
        engine.GetResources().AddText("Config/GameGlobalConfig", GlobalTable);
        engine.GetResources().AddText("Config/WordConfig", WordTable);
    }
    // The object is active, so the component wakes during AddComponent and the load is over when
    // this returns.
    DataTableManager* Create() {
        return engine.CreateObject("GlobalScripts")->AddComponent<DataTableManager>();
    }
    platform::Engine engine;
};

TEST_F(DataTableManagerTest, CreationLoadsEveryTableAndTakesTheLanguage) {
    AddAllTables();
    // Created before the manager, otherwise errors from the load would be missed.
    LogCapture log;
    DataTableManager* tables = Create();
    EXPECT_EQ(tables->MCurrentLanguage, 1);
    EXPECT_EQ(tables->Registry().configs.size(), 16u);
    EXPECT_EQ(tables->GetWordText(2001), "Start");
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(DataTableManagerTest, WordTextByNumberAndByItsDecimalText) {
    AddAllTables();
    DataTableManager* tables = Create();
    EXPECT_EQ(tables->GetWordText("2001"), tables->GetWordText(2001));
    // Text is parsed as a number, so a leading space is accepted; "twenty" below gives an empty
    // string and one logged error.
    EXPECT_EQ(tables->GetWordText(" 2001"), "Start");
    EXPECT_EQ(tables->GetWordText(2002), "");
    LogCapture log;
    EXPECT_EQ(tables->GetWordText("twenty"), "");
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    // The language is looked up on each call, so a change applies at once: 0 picks the cn text,
    // and 3 lies past the three language columns and gives an empty string.
    tables->MCurrentLanguage = 0;
    EXPECT_EQ(tables->GetWordText(2001), "\xe5\xbc\x80");
    tables->MCurrentLanguage = 3;
    EXPECT_EQ(tables->GetWordText(2001), "");
}

TEST_F(DataTableManagerTest, LookupBeforeCreationLoadsTheTableOnDemand) {
    AddAllTables();
    platform::GameObject* global = engine.CreateObject("GlobalScripts");
    global->SetActive(false); // components are created but not yet awake
    auto* tables = global->AddComponent<DataTableManager>();
    EXPECT_NE(tables->GetGameGlobalConfig(1), nullptr);
    // The lookup loaded only its table. The language is still 0 because taking it is part of
    // waking.
    EXPECT_EQ(tables->MCurrentLanguage, 0);
    // Waking now runs the full load, which must cope with the global table already being loaded.
    global->SetActive(true);
    EXPECT_EQ(tables->MCurrentLanguage, 1);
    EXPECT_NE(tables->GetGameGlobalConfig(1), nullptr);
}

TEST_F(DataTableManagerTest, MissingTableEndsTheStartLoadAndLeavesLanguageZero) {
    AddAllTables();
    // The start load stops at this table, before the language is taken, so it stays 0 although the
    // global table itself is fine.
    engine.GetResources().RemoveText("Config/UIAnimationConfig");
    LogCapture log;
    DataTableManager* tables = Create();
    EXPECT_TRUE(log.Contains("Load Config/UIAnimationConfig config error:"));
    EXPECT_EQ(tables->MCurrentLanguage, 0);
    // Later tables load on their first lookup.
    EXPECT_NE(tables->GetGameGlobalConfig(1), nullptr);
    // The lookup of the missing table finds nothing, even after another table was loaded on
    // demand.
    EXPECT_EQ(tables->GetUIAnimationType("UIPanelWish"), nullptr);
}

TEST_F(DataTableManagerTest, AbsentIdsFindNothing) {
    AddAllTables();
    // Replaces the header-only text with one row for attack type 1, so a found multiplier and a
    // missing one can be told apart.
    engine.GetResources().AddText("Config/ArmorTypeConfig", "a\tb\tc\td\te\n1\t1\t2\t3\t4\n");
    DataTableManager* tables = Create();
    EXPECT_EQ(tables->GetMonsterConfig(1), nullptr);
    EXPECT_EQ(tables->GetStageConfig(1), nullptr);
    EXPECT_EQ(tables->GetWishConfig(1), nullptr);
    EXPECT_EQ(tables->GetWishDicCount(), 0);
    EXPECT_EQ(tables->GetAchieveCount(), 0);
    EXPECT_EQ(tables->GetCurrencyConversionCongfig(1), -1);
    EXPECT_EQ(tables->GetArmorTypeConfig(1, 3), 3.0f);
    EXPECT_EQ(tables->GetArmorTypeConfig(2, 3), -1.0f);
    EXPECT_EQ(tables->GetTipsRandomString(), "");
}

} // namespace
