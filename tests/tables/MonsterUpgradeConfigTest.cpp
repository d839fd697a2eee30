#include "tables/MonsterUpgradeConfig.h"

#include <gtest/gtest.h>

#include "platform/log/Log.h"

namespace {

const char* const Header = "h0\th1\th2\th3\th4\th5\th6\th7\th8\th9\th10\r\n";
const char* const Row = "7\tattack 1\tdefense 2\tblood 3\tskill 4\tattackSpeed 5\tmoveSpeed "
                        "6\tattackRange 7\t18\t100009\tCostFormula 10\r\n";
const char* const LaterRow =
    "7\tattack 1 later\tdefense 2 later\tblood 3 later\tskill 4 later\tattackSpeed 5 "
    "later\tmoveSpeed 6 later\tattackRange 7 later\t19\t100010\tCostFormula 10 later\r\n";

TEST(MonsterUpgradeConfig, ReadsEveryColumnInFileOrder) {
    MonsterUpgradeConfig table;
    ASSERT_TRUE(table.Load(std::string(Header) + Row));
    EXPECT_EQ(table.GetSingleLine(), 11);
    ASSERT_EQ(table.Count(), 1u);
    const MonsterUpgradeStruct* r = table.Find(7);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->id, 7);
    EXPECT_EQ(r->attack, "attack 1");
    EXPECT_EQ(r->defense, "defense 2");
    EXPECT_EQ(r->blood, "blood 3");
    EXPECT_EQ(r->skill, "skill 4");
    EXPECT_EQ(r->attackSpeed, "attackSpeed 5");
    EXPECT_EQ(r->moveSpeed, "moveSpeed 6");
    EXPECT_EQ(r->attackRange, "attackRange 7");
    EXPECT_EQ(r->levelLimit, 18);
    EXPECT_EQ(r->CostInit, 100009);
    EXPECT_EQ(r->CostFormula, "CostFormula 10");
}

TEST(MonsterUpgradeConfig, DuplicateKeyKeepsTheFirstRecordAndSaysSo) {
    MonsterUpgradeConfig table;
    platform::LogCapture log;
    table.Load(std::string(Header) + Row + LaterRow);
    ASSERT_EQ(table.Count(), 1u);
    EXPECT_EQ(table.Find(7)->attack, "attack 1");
    EXPECT_TRUE(log.Has(platform::LogLevel::Error, "------MonsterUpgrade Error :7"));
}

TEST(MonsterUpgradeConfig, HeaderOnlyFindsNothing) {
    MonsterUpgradeConfig table;
    table.Load(Header);
    EXPECT_EQ(table.Count(), 0u);
    EXPECT_EQ(table.Find(7), nullptr);
}

} // namespace
