#include "tables/SignInConfig.h"

#include <gtest/gtest.h>

#include "platform/log/Log.h"

namespace {

const char* const Header = "h0\th1\th2\th3\th4\r\n";
const char* const Row = "7\t100001\t100002\t100003\tImageName 4\r\n";
const char* const LaterRow = "7\t100002\t100003\t100004\tImageName 4 later\r\n";

TEST(SignInConfig, ReadsEveryColumnInFileOrder) {
    SignInConfig table;
    ASSERT_TRUE(table.Load(std::string(Header) + Row));
    EXPECT_EQ(table.GetSingleLine(), 5);
    ASSERT_EQ(table.Count(), 1u);
    const SignInStruct* r = table.Find(7);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->ID, 7);
    EXPECT_EQ(r->RewardType, 100001);
    EXPECT_EQ(r->RewardID, 100002);
    EXPECT_EQ(r->RewardNumber, 100003);
    EXPECT_EQ(r->ImageName, "ImageName 4");
}

TEST(SignInConfig, DuplicateKeyKeepsTheFirstRecordAndSaysSo) {
    SignInConfig table;
    platform::LogCapture log;
    table.Load(std::string(Header) + Row + LaterRow);
    ASSERT_EQ(table.Count(), 1u);
    EXPECT_EQ(table.Find(7)->RewardType, 100001);
    EXPECT_TRUE(log.Has(platform::LogLevel::Error, "------SignInConfig Error :7"));
}

TEST(SignInConfig, HeaderOnlyFindsNothing) {
    SignInConfig table;
    table.Load(Header);
    EXPECT_EQ(table.Count(), 0u);
    EXPECT_EQ(table.Find(7), nullptr);
}

} // namespace
