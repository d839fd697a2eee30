#include "tables/GameGlobalConfig.h"

#include <gtest/gtest.h>

#include "platform/log/Log.h"

namespace {

const char* const Header = "h0\th1\th2\th3\th4\th5\th6\th7\th8\th9\r\n";
const char* const Row = "7\t1.25\t2.25\t100003\t100004\t100005\t100006\t100007\t100008\t100009\r\n";
const char* const LaterRow =
    "7\t1.75\t2.75\t100004\t100005\t100006\t100007\t100008\t100009\t100010\r\n";

TEST(GameGlobalConfig, ReadsEveryColumnInFileOrder) {
    GameGlobalConfig table;
    ASSERT_TRUE(table.Load(std::string(Header) + Row));
    EXPECT_EQ(table.GetSingleLine(), 10);
    ASSERT_EQ(table.Count(), 1u);
    const GameGlobalStruct* r = table.Find(7);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->id, 7);
    EXPECT_EQ(r->gameSpeed, 1.25f);
    EXPECT_EQ(r->moneyPerSecond, 2.25f);
    EXPECT_EQ(r->actorCastal, 100003);
    EXPECT_EQ(r->recoveryPerMin, 100004);
    EXPECT_EQ(r->power, 100005);
    EXPECT_EQ(r->language, 100006);
    EXPECT_EQ(r->mediumLevel, 100007);
    EXPECT_EQ(r->hardLevel, 100008);
    EXPECT_EQ(r->hardReduceBloodPersecond, 100009);
}

TEST(GameGlobalConfig, DuplicateKeyKeepsTheFirstRecordAndSaysSo) {
    GameGlobalConfig table;
    platform::LogCapture log;
    table.Load(std::string(Header) + Row + LaterRow);
    ASSERT_EQ(table.Count(), 1u);
    EXPECT_EQ(table.Find(7)->gameSpeed, 1.25f);
    EXPECT_TRUE(log.Has(platform::LogLevel::Error, "------GameGLobal Error :7"));
}

TEST(GameGlobalConfig, HeaderOnlyFindsNothing) {
    GameGlobalConfig table;
    table.Load(Header);
    EXPECT_EQ(table.Count(), 0u);
    EXPECT_EQ(table.Find(7), nullptr);
}

} // namespace
