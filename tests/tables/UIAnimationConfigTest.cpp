/*
 * Loads a one-row fixture table and checks that each cell reaches its own field, with the panel
 * name as key.
 */
#include "tables/UIAnimationConfig.h"

#include <gtest/gtest.h>

#include "tables/TableFixtures.h"

#include "platform/log/Log.h"

namespace {

using namespace UIAnimationFixture;

TEST(UIAnimationConfig, ReadsEveryColumnInFileOrder) {
    UIAnimationConfig table;
    ASSERT_TRUE(table.Load(std::string(Header) + Row));
    EXPECT_EQ(table.GetSingleLine(), 13);
    ASSERT_EQ(table.Count(), 1u);
    const UIAnimationStruct* r = table.Find("PanelA");
    // Stops here on a failed lookup, since the lines below dereference the pointer.
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->panelName, "PanelA");
    EXPECT_EQ(r->animationType, "animationType 1");
    // Numbers carry their column index, here 2, plus a quarter, which a float holds exactly;
    // swapped columns would show.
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

} // namespace
