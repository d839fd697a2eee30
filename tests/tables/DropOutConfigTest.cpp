/*
 * Loads one row of five cells and checks each field against its column. Probability is the float
 * column, and its 3.25 is exact in binary, so plain equality is enough.
 */
#include "tables/DropOutConfig.h"

#include <gtest/gtest.h>

#include "tables/TableFixtures.h"

#include "platform/log/Log.h"

namespace {

using namespace DropOutFixture;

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

} // namespace
