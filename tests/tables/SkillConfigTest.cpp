/*
 * Loads one skill record from the shared fixture and checks its 15 columns, which mix text,
 * integers and floats, against values that encode the column they came from.
 */
#include "tables/SkillConfig.h"

#include <gtest/gtest.h>

#include "tables/TableFixtures.h"

#include "platform/log/Log.h"

namespace {

using namespace SkillFixture;

TEST(SkillConfig, ReadsEveryColumnInFileOrder) {
    SkillConfig table;
    ASSERT_TRUE(table.Load(std::string(Header) + Row));
    EXPECT_EQ(table.GetSingleLine(), 15);
    ASSERT_EQ(table.Count(), 1u);
    const SkillStruct* r = table.Find(7);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->id, 7);
    EXPECT_EQ(r->skillName, "skillName 1");
    EXPECT_EQ(r->isInitiative, 12);
    EXPECT_EQ(r->cd, 3.25f);
    EXPECT_EQ(r->attack, 4.25f);
    // An integer between float columns: column 5 holds 10 + 5 = 15, while its neighbours hold 4.25
    // and 6.25.
    EXPECT_EQ(r->limit, 15);
    EXPECT_EQ(r->duration, 6.25f);
    EXPECT_EQ(r->enemyDuration, 7.25f);
    EXPECT_EQ(r->probability, 8.25f);
    EXPECT_EQ(r->attackSpeed, 9.25f);
    EXPECT_EQ(r->skillUpgradeFormula, "skillUpgradeFormula 10");
    EXPECT_EQ(r->levelLimit, 21);
    EXPECT_EQ(r->CostInit, 100012);
    EXPECT_EQ(r->CostFormula, "CostFormula 13");
    // Read as a number, not as text, unlike the formula column just before it.
    EXPECT_EQ(r->Description, 100014);
}

} // namespace
