/*
 * Checks how the tip table treats a repeated id and an empty table.
 */
#include "tables/TipsConfig.h"

#include <set>

#include <gtest/gtest.h>

#include "platform/log/Log.h"
#include "platform/services/Random.h"

namespace {

// Lookup by id keeps the first text, while the candidate list takes all three rows.
TEST(TipsConfig, DuplicateIdStillMakesItsTextACandidate) {
    TipsConfig table;
    platform::LogCapture log;
    table.Load("id\ttip\n1\tUpgrade your castle\n1\tWishes help\n2\tTap to summon\n");
    EXPECT_TRUE(log.Has(platform::LogLevel::Error, "------TipsConfig Error :1"));
    EXPECT_EQ(table.Find(1)->tips, "Upgrade your castle");
    EXPECT_EQ(table.Tips,
              (std::vector<std::string>{"Upgrade your castle", "Wishes help", "Tap to summon"}));
    platform::Random random(7);
    std::set<std::string> seen;
    // With three candidates, 200 draws all but surely show each one, and the fixed seed makes the
    // outcome repeatable.
    for (int i = 0; i < 200; ++i) {
        seen.insert(table.GetRandomTips(random));
    }
    EXPECT_EQ(seen.size(), 3u);
}

TEST(TipsConfig, EmptyTableHasNoTip) {
    TipsConfig table;
    table.Load("id\ttip\n");
    platform::Random random(1);
    EXPECT_EQ(table.GetRandomTips(random), "");
}

} // namespace
