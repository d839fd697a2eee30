/*
 * Loads a one-record monster text and checks that each of its 21 cells lands in its own field, so
 * a swapped or shifted column shows up as a wrong value.
 */
#include "tables/MonsterConfig.h"

#include <gtest/gtest.h>

#include "tables/TableFixtures.h"

#include "platform/log/Log.h"

namespace {

using namespace MonsterFixture;

TEST(MonsterConfig, ReadsEveryColumnInFileOrder) {
    MonsterConfig table;
    ASSERT_TRUE(table.Load(std::string(Header) + Row));
    EXPECT_EQ(table.GetSingleLine(), 21);
    ASSERT_EQ(table.Count(), 1u);
    const MonsterStruct* r = table.Find(7);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->id, 7);
    EXPECT_EQ(r->formalName, "formalName 1");
    EXPECT_EQ(r->raceType, 12);
    // Quarter fractions are exact in binary, so the float columns can be compared with plain
    // equality.
    EXPECT_EQ(r->attack, 3.25f);
    EXPECT_EQ(r->defense, 4.25f);
    EXPECT_EQ(r->blood, 5.25f);
    EXPECT_EQ(r->skill, "skill 6");
    EXPECT_EQ(r->attackSpeed, 7.25f);
    EXPECT_EQ(r->prefabName, "prefabName 8");
    // Small integer cells hold 10 plus their zero-based column, so column 9 gives 19; the larger
    // ones hold 100000 plus it.
    EXPECT_EQ(r->attackType, 19);
    EXPECT_EQ(r->defenseType, 20);
    EXPECT_EQ(r->moveSpeed, 11.25f);
    EXPECT_EQ(r->attackRange, 12.25f);
    EXPECT_EQ(r->monsterClass, "monsterClass 13");
    EXPECT_EQ(r->attackInterval, 14.25f);
    EXPECT_EQ(r->dieMoney, 100015);
    EXPECT_EQ(r->cost, 100016);
    EXPECT_EQ(r->cd, 100017);
    EXPECT_EQ(r->rmbBuy, 100018);
    EXPECT_EQ(r->stageLockID, 100019);
    EXPECT_EQ(r->dropOutStage, "dropOutStage 20");
}

} // namespace
