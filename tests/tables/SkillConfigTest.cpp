#include "tables/SkillConfig.h"

#include <gtest/gtest.h>

#include "platform/log/Log.h"

namespace {

const char* const Header = "h0\th1\th2\th3\th4\th5\th6\th7\th8\th9\th10\th11\th12\th13\th14\r\n";
const char* const Row =
    "7\tskillName 1\t12\t3.25\t4.25\t15\t6.25\t7.25\t8.25\t9.25\tskillUpgradeFormula "
    "10\t21\t100012\tCostFormula 13\t100014\r\n";
const char* const LaterRow =
    "7\tskillName 1 later\t13\t3.75\t4.75\t16\t6.75\t7.75\t8.75\t9.75\tskillUpgradeFormula 10 "
    "later\t22\t100013\tCostFormula 13 later\t100015\r\n";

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
    EXPECT_EQ(r->limit, 15);
    EXPECT_EQ(r->duration, 6.25f);
    EXPECT_EQ(r->enemyDuration, 7.25f);
    EXPECT_EQ(r->probability, 8.25f);
    EXPECT_EQ(r->attackSpeed, 9.25f);
    EXPECT_EQ(r->skillUpgradeFormula, "skillUpgradeFormula 10");
    EXPECT_EQ(r->levelLimit, 21);
    EXPECT_EQ(r->CostInit, 100012);
    EXPECT_EQ(r->CostFormula, "CostFormula 13");
    EXPECT_EQ(r->Description, 100014);
}

TEST(SkillConfig, DuplicateKeyKeepsTheFirstRecordAndSaysSo) {
    SkillConfig table;
    platform::LogCapture log;
    table.Load(std::string(Header) + Row + LaterRow);
    ASSERT_EQ(table.Count(), 1u);
    EXPECT_EQ(table.Find(7)->skillName, "skillName 1");
    EXPECT_TRUE(log.Has(platform::LogLevel::Error, "------Skill Error :7"));
}

TEST(SkillConfig, HeaderOnlyFindsNothing) {
    SkillConfig table;
    table.Load(Header);
    EXPECT_EQ(table.Count(), 0u);
    EXPECT_EQ(table.Find(7), nullptr);
}

} // namespace
