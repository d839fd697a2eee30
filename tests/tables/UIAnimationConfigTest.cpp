#include "tables/UIAnimationConfig.h"

#include <gtest/gtest.h>

#include "platform/log/Log.h"

namespace {

const char* const Header = "h0\th1\th2\th3\th4\th5\th6\th7\th8\th9\th10\th11\th12\r\n";
const char* const Row =
    "PanelA\tanimationType "
    "1\t2.25\t3.25\t4.25\t5.25\t6.25\t7.25\t8.25\t9.25\t10.25\t11.25\t12.25\r\n";
const char* const LaterRow =
    "PanelA\tanimationType 1 "
    "later\t2.75\t3.75\t4.75\t5.75\t6.75\t7.75\t8.75\t9.75\t10.75\t11.75\t12.75\r\n";

TEST(UIAnimationConfig, ReadsEveryColumnInFileOrder) {
    UIAnimationConfig table;
    ASSERT_TRUE(table.Load(std::string(Header) + Row));
    EXPECT_EQ(table.GetSingleLine(), 13);
    ASSERT_EQ(table.Count(), 1u);
    const UIAnimationStruct* r = table.Find("PanelA");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->panelName, "PanelA");
    EXPECT_EQ(r->animationType, "animationType 1");
    EXPECT_EQ(r->duration, 2.25f);
    EXPECT_EQ(r->flyInStartPos, 3.25f);
    EXPECT_EQ(r->flyInEndPos, 4.25f);
    EXPECT_EQ(r->startAlpha, 5.25f);
    EXPECT_EQ(r->endAlpha, 6.25f);
    EXPECT_EQ(r->startScaleX, 7.25f);
    EXPECT_EQ(r->startScaleY, 8.25f);
    EXPECT_EQ(r->startScaleZ, 9.25f);
    EXPECT_EQ(r->endScaleX, 10.25f);
    EXPECT_EQ(r->endScaleY, 11.25f);
    EXPECT_EQ(r->endScaleZ, 12.25f);
}

TEST(UIAnimationConfig, DuplicateKeyKeepsTheFirstRecordAndSaysSo) {
    UIAnimationConfig table;
    platform::LogCapture log;
    table.Load(std::string(Header) + Row + LaterRow);
    ASSERT_EQ(table.Count(), 1u);
    EXPECT_EQ(table.Find("PanelA")->animationType, "animationType 1");
    EXPECT_TRUE(log.Has(platform::LogLevel::Error, "------UIAnimation Error :PanelA"));
}

TEST(UIAnimationConfig, HeaderOnlyFindsNothing) {
    UIAnimationConfig table;
    table.Load(Header);
    EXPECT_EQ(table.Count(), 0u);
    EXPECT_EQ(table.Find("PanelA"), nullptr);
}

} // namespace
