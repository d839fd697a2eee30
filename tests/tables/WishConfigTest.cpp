/*
 * Loads a one-row fixture table of 16 columns and checks that each cell reaches its own field,
 * with the integer id as key.
 */
#include "tables/WishConfig.h"

#include <gtest/gtest.h>

#include "tables/TableFixtures.h"

#include "platform/log/Log.h"

namespace {

using namespace WishFixture;

TEST(WishConfig, ReadsEveryColumnInFileOrder) {
    WishConfig table;
    ASSERT_TRUE(table.Load(std::string(Header) + Row));
    EXPECT_EQ(table.GetSingleLine(), 16);
    ASSERT_EQ(table.Count(), 1u);
    const WishStruct* r = table.Find(7);
    // A null row would crash the reads below, so the test ends here instead.
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->id, 7);
    EXPECT_EQ(r->itemName, "itemName 1");
    // Integer cells are 100000 plus the column index and texts end in it, so a shifted column
    // shows up as a wrong number.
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

} // namespace
