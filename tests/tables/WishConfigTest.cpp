#include "tables/WishConfig.h"

#include <gtest/gtest.h>

#include "platform/log/Log.h"

namespace {

const char* const Header =
    "h0\th1\th2\th3\th4\th5\th6\th7\th8\th9\th10\th11\th12\th13\th14\th15\r\n";
const char* const Row = "7\titemName 1\t100002\texpCostFormula 3\t4.25\texpProbabilityFormula "
                        "5\t6.25\t7.25\t100008\tRMBCostFormula 9\t10.25\tRMBProbabilityFormula "
                        "11\t12.25\t13.25\t14.25\tpercentFormula 15\r\n";
const char* const LaterRow =
    "7\titemName 1 later\t100003\texpCostFormula 3 later\t4.75\texpProbabilityFormula 5 "
    "later\t6.75\t7.75\t100009\tRMBCostFormula 9 later\t10.75\tRMBProbabilityFormula 11 "
    "later\t12.75\t13.75\t14.75\tpercentFormula 15 later\r\n";

TEST(WishConfig, ReadsEveryColumnInFileOrder) {
    WishConfig table;
    ASSERT_TRUE(table.Load(std::string(Header) + Row));
    EXPECT_EQ(table.GetSingleLine(), 16);
    ASSERT_EQ(table.Count(), 1u);
    const WishStruct* r = table.Find(7);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->id, 7);
    EXPECT_EQ(r->itemName, "itemName 1");
    EXPECT_EQ(r->expCost, 100002);
    EXPECT_EQ(r->expCostFormula, "expCostFormula 3");
    EXPECT_EQ(r->expProbability, 4.25f);
    EXPECT_EQ(r->expProbabilityFormula, "expProbabilityFormula 5");
    EXPECT_EQ(r->expScopeMin, 6.25f);
    EXPECT_EQ(r->expScopeMax, 7.25f);
    EXPECT_EQ(r->RMBCost, 100008);
    EXPECT_EQ(r->RMBCostFormula, "RMBCostFormula 9");
    EXPECT_EQ(r->RMBProbability, 10.25f);
    EXPECT_EQ(r->RMBProbabilityFormula, "RMBProbabilityFormula 11");
    EXPECT_EQ(r->RMBScopeMin, 12.25f);
    EXPECT_EQ(r->RMBScopeMax, 13.25f);
    EXPECT_EQ(r->percent, 14.25f);
    EXPECT_EQ(r->percentFormula, "percentFormula 15");
}

TEST(WishConfig, DuplicateKeyKeepsTheFirstRecordAndSaysSo) {
    WishConfig table;
    platform::LogCapture log;
    table.Load(std::string(Header) + Row + LaterRow);
    ASSERT_EQ(table.Count(), 1u);
    EXPECT_EQ(table.Find(7)->itemName, "itemName 1");
    EXPECT_TRUE(log.Has(platform::LogLevel::Error, "------Wish Error :7"));
}

TEST(WishConfig, HeaderOnlyFindsNothing) {
    WishConfig table;
    table.Load(Header);
    EXPECT_EQ(table.Count(), 0u);
    EXPECT_EQ(table.Find(7), nullptr);
}

} // namespace
