/*
 * Loads one monster upgrade record from the shared fixture and checks its 11 columns field by
 * field, in the order the cells stand in the text.
 */
#include "tables/MonsterUpgradeConfig.h"

#include <gtest/gtest.h>

#include "tables/TableFixtures.h"

#include "platform/log/Log.h"

namespace {

using namespace MonsterUpgradeFixture;

TEST(MonsterUpgradeConfig, ReadsEveryColumnInFileOrder) {
    MonsterUpgradeConfig table;
    ASSERT_TRUE(table.Load(std::string(Header) + Row));
    EXPECT_EQ(table.GetSingleLine(), 11);
    ASSERT_EQ(table.Count(), 1u);
    const MonsterUpgradeStruct* r = table.Find(7);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->id, 7);
    // This column is text here, although the monster table reads its own attack column as a float.
    EXPECT_EQ(r->attack, "attack 1");
    EXPECT_EQ(r->defense, "defense 2");
    EXPECT_EQ(r->blood, "blood 3");
    EXPECT_EQ(r->skill, "skill 4");
    EXPECT_EQ(r->attackSpeed, "attackSpeed 5");
    EXPECT_EQ(r->moveSpeed, "moveSpeed 6");
    EXPECT_EQ(r->attackRange, "attackRange 7");
    EXPECT_EQ(r->levelLimit, 18);
    EXPECT_EQ(r->CostInit, 100009);
    // The row ends in \r\n, so equality here also requires the carriage return to be gone from the
    // last cell.
    EXPECT_EQ(r->CostFormula, "CostFormula 10");
}

} // namespace
