#include "tables/AchieveConfig.h"

#include <gtest/gtest.h>

#include "platform/log/Log.h"

namespace {

const char* const Header = "h0\th1\th2\th3\th4\th5\th6\th7\r\n";
const char* const Row =
    "7\tachieveName 1\t100002\tnumber 3\t100004\trewardNumber 5\t100006\tscriptName 7\r\n";
const char* const LaterRow = "7\tachieveName 1 later\t100003\tnumber 3 later\t100005\trewardNumber "
                             "5 later\t100007\tscriptName 7 later\r\n";

TEST(AchieveConfig, ReadsEveryColumnInFileOrder) {
    AchieveConfig table;
    ASSERT_TRUE(table.Load(std::string(Header) + Row));
    EXPECT_EQ(table.GetSingleLine(), 8);
    ASSERT_EQ(table.Count(), 1u);
    const AchieveStruct* r = table.Find(7);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->id, 7);
    EXPECT_EQ(r->achieveName, "achieveName 1");
    EXPECT_EQ(r->totalNumber, 100002);
    EXPECT_EQ(r->number, "number 3");
    EXPECT_EQ(r->rewardType, 100004);
    EXPECT_EQ(r->rewardNumber, "rewardNumber 5");
    EXPECT_EQ(r->descriptionID, 100006);
    EXPECT_EQ(r->scriptName, "scriptName 7");
}

TEST(AchieveConfig, DuplicateKeyKeepsTheFirstRecordAndSaysSo) {
    AchieveConfig table;
    platform::LogCapture log;
    table.Load(std::string(Header) + Row + LaterRow);
    ASSERT_EQ(table.Count(), 1u);
    EXPECT_EQ(table.Find(7)->achieveName, "achieveName 1");
    EXPECT_TRUE(log.Has(platform::LogLevel::Error, "------Achieve Error :7"));
}

TEST(AchieveConfig, HeaderOnlyFindsNothing) {
    AchieveConfig table;
    table.Load(Header);
    EXPECT_EQ(table.Count(), 0u);
    EXPECT_EQ(table.Find(7), nullptr);
}

} // namespace
