#include "tables/MonsterConfig.h"

#include <gtest/gtest.h>

#include "platform/log/Log.h"

namespace {

const char* const Header = "h0\th1\th2\th3\th4\th5\th6\th7\th8\th9\th10\th11\th12\th13\th14\th15\th"
                           "16\th17\th18\th19\th20\r\n";
const char* const Row = "7\tformalName 1\t12\t3.25\t4.25\t5.25\tskill 6\t7.25\tprefabName "
                        "8\t19\t20\t11.25\t12.25\tmonsterClass "
                        "13\t14.25\t100015\t100016\t100017\t100018\t100019\tdropOutStage 20\r\n";
const char* const LaterRow =
    "7\tformalName 1 later\t13\t3.75\t4.75\t5.75\tskill 6 later\t7.75\tprefabName 8 "
    "later\t20\t21\t11.75\t12.75\tmonsterClass 13 "
    "later\t14.75\t100016\t100017\t100018\t100019\t100020\tdropOutStage 20 later\r\n";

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
    EXPECT_EQ(r->attack, 3.25f);
    EXPECT_EQ(r->defense, 4.25f);
    EXPECT_EQ(r->blood, 5.25f);
    EXPECT_EQ(r->skill, "skill 6");
    EXPECT_EQ(r->attackSpeed, 7.25f);
    EXPECT_EQ(r->prefabName, "prefabName 8");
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

TEST(MonsterConfig, DuplicateKeyKeepsTheFirstRecordAndSaysSo) {
    MonsterConfig table;
    platform::LogCapture log;
    table.Load(std::string(Header) + Row + LaterRow);
    ASSERT_EQ(table.Count(), 1u);
    EXPECT_EQ(table.Find(7)->formalName, "formalName 1");
    EXPECT_TRUE(log.Has(platform::LogLevel::Error, "------Monster Error :7"));
}

TEST(MonsterConfig, HeaderOnlyFindsNothing) {
    MonsterConfig table;
    table.Load(Header);
    EXPECT_EQ(table.Count(), 0u);
    EXPECT_EQ(table.Find(7), nullptr);
}

} // namespace
