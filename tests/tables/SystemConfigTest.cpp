/*
 * Checks how the registry loads tables from text resources, on request through GetConfig,
 * explicitly through AddConfig, or in a fixed sequence through Initialize. Each test puts its
 * texts into an in-memory resource store first, because a table is read once and then stays
 * registered, even when its load failed. Replacing a text after that point is how the tests show
 * that no second read happens.
 */
#include "tables/SystemConfig.h"

#include <gtest/gtest.h>

#include "platform/log/Log.h"
#include "platform/resources/Resources.h"
#include "tables/GameGlobalConfig.h"
#include "tables/SignInConfig.h"
#include "tables/TipsConfig.h"
#include "tables/UIAnimationConfig.h"
#include "tables/WordConfig.h"

namespace {

using platform::LogCapture;
using platform::LogLevel;

class SystemConfigTest : public ::testing::Test {
protected:
    // The root is meant to match no directory, so the texts come from AddText and a table without
    // one counts as missing.
    SystemConfigTest() : resources("/nonexistent-resource-root") {
        registry.SetResources(&resources);
    }
    // Declared before the registry, so it is built first and destroyed last; the registry is given
    // a pointer to it.
    platform::Resources resources;
    SystemConfig registry;
};

TEST_F(SystemConfigTest, AddConfigTwiceReturnsFalseAndKeepsTheLoadedRecords) {
    resources.AddText("Config/SignInConfig", "a\tb\tc\td\te\n1\t1\t0\t100\tgold\n");
    EXPECT_TRUE(registry.AddConfig<SignInConfig>("Config/SignInConfig"));
    // Replaces the text with one whose only key is 2. Finding key 1 and not key 2 afterwards shows
    // that the second call did not read it.
    resources.AddText("Config/SignInConfig", "a\tb\tc\td\te\n2\t1\t0\t100\tgold\n");
    EXPECT_FALSE(registry.AddConfig<SignInConfig>("Config/SignInConfig"));
    SignInConfig* table = registry.GetConfig<SignInConfig>();
    ASSERT_NE(table, nullptr);
    EXPECT_NE(table->Find(1), nullptr);
    EXPECT_EQ(table->Find(2), nullptr);
}

TEST_F(SystemConfigTest, GetConfigLoadsOnFirstRequestAndInitializeThenSkipsIt) {
    resources.AddText("Config/WordConfig", "id\tcn\ten\tjp\n5\ta\tb\tc\n");
    WordConfig* early = registry.GetConfig<WordConfig>();
    ASSERT_NE(early, nullptr);
    // The second argument picks the language column after the id: 1 selects the en cell, "b".
    EXPECT_EQ(early->GetWordByID(5, 1), "b");
    resources.AddText("Config/WordConfig", "id\tcn\ten\tjp\n6\ta\tb\tc\n");
    LogCapture log;
    registry.Initialize(); // fails later at the first missing table
    EXPECT_EQ(registry.GetConfig<WordConfig>(), early);
    // Key 6 exists only in the replaced text, so the empty result shows both that Initialize did
    // not reload the table and that an unknown id yields an empty string.
    EXPECT_EQ(early->GetWordByID(6, 1), "");
}

TEST_F(SystemConfigTest, MissingTextIsLoggedAndLeavesAnEmptyRegisteredTable) {
    LogCapture log;
    TipsConfig* tips = registry.GetConfig<TipsConfig>();
    // The message names the resource path twice: once from the load report and once from the
    // reason it carries.
    EXPECT_TRUE(log.Has(LogLevel::Error, "Load Config/TipsConfig config error:the text resource "
                                         "Config/TipsConfig was not found"));
    ASSERT_NE(tips, nullptr);
    EXPECT_EQ(tips->Count(), 0u);
    // Drops the first failure's lines, so the count below covers the second request alone.
    log.Clear();
    EXPECT_EQ(registry.GetConfig<TipsConfig>(), tips);
    EXPECT_EQ(log.Lines().size(), 0u) << "a failed table is not retried";
}

TEST_F(SystemConfigTest, InitializeStopsAtTheFirstFailingTable) {
    resources.AddText("Config/WordConfig", "id\tcn\ten\tjp\n5\ta\tb\tc\n");
    // UIAnimationConfig, the second table, is missing.
    resources.AddText("Config/GameGlobalConfig", "a\tb\tc\td\te\tf\tg\th\ti\tj\n"
                                                 "1\t1.5\t2\t1000\t3\t30\t1\t2\t4\t5\n");
    LogCapture log;
    // The words load first, then the missing animations end the run before the global table is
    // reached.
    EXPECT_FALSE(registry.Initialize());
    EXPECT_TRUE(log.Contains("Load Config/UIAnimationConfig config error:"));
    EXPECT_TRUE(registry.Has("WordConfig"));
    // A table is registered even though its load failed, which is why Has alone does not tell
    // whether it holds records.
    EXPECT_TRUE(registry.Has("UIAnimationConfig"));
    EXPECT_FALSE(registry.Has("GameGlobalConfig"));
    // The later tables still load on their first request.
    ASSERT_NE(registry.GetConfig<GameGlobalConfig>(), nullptr);
    EXPECT_NE(registry.GetConfig<GameGlobalConfig>()->Find(1), nullptr);
}

// Records are stored one at a time: row 1 is complete and stays, while row 2 fails at its second
// cell and is not added. GetConfig still returns the table, so the log is what reports the
// failure.
TEST_F(SystemConfigTest, BadCellKeepsTheRecordsBeforeItAndNamesTheField) {
    resources.AddText("Config/GameGlobalConfig", "a\tb\tc\td\te\tf\tg\th\ti\tj\n"
                                                 "1\t1.5\t2\t1000\t3\t30\t1\t2\t4\t5\n"
                                                 "2\tfast\t2\t1000\t3\t30\t1\t2\t4\t5\n");
    LogCapture log;
    GameGlobalConfig* global = registry.GetConfig<GameGlobalConfig>();
    ASSERT_NE(global, nullptr);
    EXPECT_NE(global->Find(1), nullptr);
    EXPECT_EQ(global->Find(2), nullptr);
    EXPECT_TRUE(log.Has(LogLevel::Error,
                        "Load Config/GameGlobalConfig config error:Config/GameGlobalConfig, "
                        "record 2 (key \"2\"), field gameSpeed: \"fast\" is not a decimal number"));
}

TEST_F(SystemConfigTest, TextKeyedTableFindsByName) {
    resources.AddText("Config/UIAnimationConfig",
                      "p\tt\td\ta\tb\tc\te\tf\tg\th\ti\tj\tk\n"
                      "UIPanelWish\t2\t0.3\t0\t0\t0\t1\t0.5\t0.5\t1\t1\t1\t1\n");
    UIAnimationConfig* table = registry.GetConfig<UIAnimationConfig>();
    ASSERT_NE(table, nullptr);
    ASSERT_NE(table->Find("UIPanelWish"), nullptr);
    // The cell "2" stays text in this table; it is not converted to a number.
    EXPECT_EQ(table->Find("UIPanelWish")->animationType, "2");
    EXPECT_EQ(table->Find("UIPanelShop"), nullptr);
}

} // namespace
