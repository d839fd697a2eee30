/*
 * Loads one row of seven cells and checks the field each one fills. The number in an expected
 * value is its column counted from zero, so CostInit must come from column 5 and CostFormula from
 * column 6.
 */
#include "tables/CastleUpgradeConfig.h"

#include <gtest/gtest.h>

#include "tables/TableFixtures.h"

#include "platform/log/Log.h"

namespace {

using namespace CastleUpgradeFixture;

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

} // namespace
