/*
 * Checks the item table's column order and the stricter rule for its cooldown column. The cd value
 * is 12 and not of the 100000 kind because that cell must fit a 16-bit integer.
 */
#include "tables/ItemConfig.h"

#include <gtest/gtest.h>

#include "tables/TableFixtures.h"

#include "platform/log/Log.h"

namespace {

using namespace ItemFixture;

TEST(ItemConfig, ReadsEveryColumnInFileOrder) {
    ItemConfig table;
    ASSERT_TRUE(table.Load(std::string(Header) + Row));
    EXPECT_EQ(table.GetSingleLine(), 6);
    ASSERT_EQ(table.Count(), 1u);
    const ItemStruct* r = table.Find(7);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->itemID, 7);
    EXPECT_EQ(r->itemName, "itemName 1");
    EXPECT_EQ(r->cd, 12.0f);
    EXPECT_EQ(r->costDiamond, 100003);
    EXPECT_EQ(r->attack, 4.25f);
    EXPECT_EQ(r->addMoney, 100005);
}

// The field is a float, yet the cell is parsed as an integer, so 2.5 throws and the record is not
// stored.
TEST(ItemConfig, CooldownCellMustBeAWholeNumber) {
    ItemConfig table;
    EXPECT_THROW(table.Load(std::string(Header) + "1\tbag\t2.5\t10\t1\t100\n"), ConfigLoadError);
    EXPECT_EQ(table.Find(1), nullptr);
}

} // namespace
