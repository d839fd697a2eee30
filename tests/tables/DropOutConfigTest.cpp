#include "tables/DropOutConfig.h"

#include <gtest/gtest.h>

#include "platform/log/Log.h"

namespace {

const char* const Header = "h0\th1\th2\th3\th4\r\n";
const char* const Row = "7\tname 1\tpartName 2\t3.25\t100004\r\n";
const char* const LaterRow = "7\tname 1 later\tpartName 2 later\t3.75\t100005\r\n";

TEST(DropOutConfig, ReadsEveryColumnInFileOrder) {
    DropOutConfig table;
    ASSERT_TRUE(table.Load(std::string(Header) + Row));
    EXPECT_EQ(table.GetSingleLine(), 5);
    ASSERT_EQ(table.Count(), 1u);
    const DropOutStruct* r = table.Find(7);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->id, 7);
    EXPECT_EQ(r->name, "name 1");
    EXPECT_EQ(r->partName, "partName 2");
    EXPECT_EQ(r->probability, 3.25f);
    EXPECT_EQ(r->number, 100004);
}

TEST(DropOutConfig, DuplicateKeyKeepsTheFirstRecordAndSaysSo) {
    DropOutConfig table;
    platform::LogCapture log;
    table.Load(std::string(Header) + Row + LaterRow);
    ASSERT_EQ(table.Count(), 1u);
    EXPECT_EQ(table.Find(7)->name, "name 1");
    EXPECT_TRUE(log.Has(platform::LogLevel::Error, "------DropOut Error :7"));
}

TEST(DropOutConfig, HeaderOnlyFindsNothing) {
    DropOutConfig table;
    table.Load(Header);
    EXPECT_EQ(table.Count(), 0u);
    EXPECT_EQ(table.Find(7), nullptr);
}

} // namespace
