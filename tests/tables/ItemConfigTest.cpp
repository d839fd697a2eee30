#include "tables/ItemConfig.h"

#include <gtest/gtest.h>

#include "platform/log/Log.h"

namespace {

const char* const Header = "h0\th1\th2\th3\th4\th5\r\n";
const char* const Row = "7\titemName 1\t12\t100003\t4.25\t100005\r\n";
const char* const LaterRow = "7\titemName 1 later\t13\t100004\t4.75\t100006\r\n";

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

TEST(ItemConfig, DuplicateKeyKeepsTheFirstRecordAndSaysSo) {
    ItemConfig table;
    platform::LogCapture log;
    table.Load(std::string(Header) + Row + LaterRow);
    ASSERT_EQ(table.Count(), 1u);
    EXPECT_EQ(table.Find(7)->itemName, "itemName 1");
    EXPECT_TRUE(log.Has(platform::LogLevel::Error, "------Item Error :7"));
}

TEST(ItemConfig, HeaderOnlyFindsNothing) {
    ItemConfig table;
    table.Load(Header);
    EXPECT_EQ(table.Count(), 0u);
    EXPECT_EQ(table.Find(7), nullptr);
}

TEST(ItemConfig, CooldownCellMustBeAWholeNumber) {
    ItemConfig table;
    EXPECT_THROW(table.Load(std::string(Header) + "1\tbag\t2.5\t10\t1\t100\n"), ConfigLoadError);
    EXPECT_EQ(table.Find(1), nullptr);
}

} // namespace
