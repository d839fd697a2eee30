/*
 * Loads a header and one row and checks that each cell reaches its own field. Expected values
 * carry their zero-based column, such as 100002 for column 2 and "number 3" for column 3, so
 * swapped columns show up.
 */
#include "tables/AchieveConfig.h"

#include <gtest/gtest.h>

#include "tables/TableFixtures.h"

#include "platform/log/Log.h"

namespace {

using namespace AchieveFixture;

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

} // namespace
