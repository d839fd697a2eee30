/*
 * Loads one sign-in record from the shared fixture and checks that its five cells reach the fields
 * in column order.
 */
#include "tables/SignInConfig.h"

#include <gtest/gtest.h>

#include "tables/TableFixtures.h"

#include "platform/log/Log.h"

namespace {

using namespace SignInFixture;

TEST(SignInConfig, ReadsEveryColumnInFileOrder) {
    SignInConfig table;
    ASSERT_TRUE(table.Load(std::string(Header) + Row));
    EXPECT_EQ(table.GetSingleLine(), 5);
    ASSERT_EQ(table.Count(), 1u);
    const SignInStruct* r = table.Find(7);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->ID, 7);
    // The three neighbouring integers differ by one, so exchanging two of them fails the test.
    EXPECT_EQ(r->RewardType, 100001);
    EXPECT_EQ(r->RewardID, 100002);
    EXPECT_EQ(r->RewardNumber, 100003);
    EXPECT_EQ(r->ImageName, "ImageName 4");
}

} // namespace
