/*
 * Loads one row of ten cells and checks that each fills its own field. The values encode their
 * column from zero: 1.25 and 2.25 for the two float columns, then 100003 to 100009 for the
 * integers that follow.
 */
#include "tables/GameGlobalConfig.h"

#include <gtest/gtest.h>

#include "tables/TableFixtures.h"

#include "platform/log/Log.h"

namespace {

using namespace GameGlobalFixture;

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

} // namespace
