#include "tables/CastleUpgradeConfig.h"

#include <gtest/gtest.h>

#include "platform/log/Log.h"

namespace {

const char* const Header = "h0\th1\th2\th3\th4\th5\th6\r\n";
const char* const Row =
    "7\tName 1\t100002\tUpgradeFormula 3\tCastleImage 4\t100005\tCostFormula 6\r\n";
const char* const LaterRow = "7\tName 1 later\t100003\tUpgradeFormula 3 later\tCastleImage 4 "
                             "later\t100006\tCostFormula 6 later\r\n";

TEST(CastleUpgradeConfig, ReadsEveryColumnInFileOrder) {
    CastleUpgradeConfig table;
    ASSERT_TRUE(table.Load(std::string(Header) + Row));
    EXPECT_EQ(table.GetSingleLine(), 7);
    ASSERT_EQ(table.Count(), 1u);
    const CastleUpgrade* r = table.Find(7);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->ID, 7);
    EXPECT_EQ(r->Name, "Name 1");
    EXPECT_EQ(r->Limit, 100002);
    EXPECT_EQ(r->UpgradeFormula, "UpgradeFormula 3");
    EXPECT_EQ(r->CastleImage, "CastleImage 4");
    EXPECT_EQ(r->CostInit, 100005);
    EXPECT_EQ(r->CostFormula, "CostFormula 6");
}

TEST(CastleUpgradeConfig, DuplicateKeyKeepsTheFirstRecordAndSaysSo) {
    CastleUpgradeConfig table;
    platform::LogCapture log;
    table.Load(std::string(Header) + Row + LaterRow);
    ASSERT_EQ(table.Count(), 1u);
    EXPECT_EQ(table.Find(7)->Name, "Name 1");
    EXPECT_TRUE(log.Has(platform::LogLevel::Error, "------CastleUpgrade Error :7"));
}

TEST(CastleUpgradeConfig, HeaderOnlyFindsNothing) {
    CastleUpgradeConfig table;
    table.Load(Header);
    EXPECT_EQ(table.Count(), 0u);
    EXPECT_EQ(table.Find(7), nullptr);
}

} // namespace
