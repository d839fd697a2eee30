/*
 * Checks the random, date, clock, GUID and input services directly, with no backend behind them.
 * The input tests inject events and call BeginFrame to make them visible, so each BeginFrame
 * stands for one engine frame.
 */
#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "platform/input/Input.h"
#include "platform/services/Clock.h"
#include "platform/services/Guid.h"
#include "platform/services/Random.h"

using namespace platform;

TEST(Random, IntegerRangeExcludesMaxAndSeedRepeats) {
    Random a(42);
    // The same seed as a, so both must give equal values as long as they are called in step.
    Random b(42);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int v = a.Range(0, 6);
        EXPECT_EQ(v, b.Range(0, 6));
        seen.insert(v);
    }
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3, 4, 5}));
    // An empty range gives back its lower bound.
    EXPECT_EQ(a.Range(3, 3), 3);
    for (int i = 0; i < 1000; ++i) {
        float f = a.Range(1.0f, 2.0f);
        EXPECT_GE(f, 1.0f);
        EXPECT_LE(f, 2.0f);
    }
}

TEST(DateTime, TextFormRoundTripsAndDifferencesAreWhole) {
    auto t = DateTime::Parse("2024-02-29 23:59:30");
    ASSERT_TRUE(t);
    EXPECT_EQ(t->ToText(), "2024-02-29 23:59:30");
    DateTime later = t->AddSeconds(45);
    // 30 + 45 seconds passes midnight, and since 2024 is a leap year the day after 29 February is
    // 1 March.
    EXPECT_EQ(later.ToText(), "2024-03-01 00:00:15");
    EXPECT_EQ(later.MinutesSince(*t), 0);
    // Minutes are cut down, not rounded: 119 seconds count as 1.
    EXPECT_EQ(t->AddSeconds(119).MinutesSince(*t), 1);
    // Only 45 seconds apart, yet one day, because Date drops the time before the days are counted.
    EXPECT_EQ(later.Date().DaysSince(t->Date()), 1);
    for (const char* bad : {"", "2024-02-30 00:00:00", "2024-13-01 00:00:00", "2024-1-01 00:00:00",
                            "2024-01-01T00:00:00", "abcd-01-01 00:00:00"}) {
        EXPECT_FALSE(DateTime::Parse(bad)) << bad;
    }
}

TEST(Clock, SetAndAdvance) {
    Clock c;
    c.Set(*DateTime::Parse("2025-01-01 10:00:00"));
    c.Advance(600);
    EXPECT_EQ(c.Now().ToText(), "2025-01-01 10:10:00");
}

TEST(Guid, StandardFormAndUnique) {
    // The fixed 4 is the version of a random GUID, and 8, 9, a or b is its variant digit.
    std::regex form("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$");
    std::string a = NewGuid();
    EXPECT_TRUE(std::regex_match(a, form)) << a;
    EXPECT_NE(a, NewGuid());
}

TEST(Input, TouchPhasesAndMovement) {
    Input in;
    in.InjectTouchDown(0, {100, 100});
    in.BeginFrame();
    ASSERT_EQ(in.TouchCount(), 1);
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Began);
    in.InjectTouchMove(0, {110, 95});
    in.BeginFrame();
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(in.GetTouch(0).deltaPosition, glm::vec2(10, -5));
    in.BeginFrame();
    // With nothing injected since the last frame, a held finger turns Stationary.
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Stationary);
    in.InjectTouchUp(0, {110, 95});
    in.BeginFrame();
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Ended);
    in.BeginFrame();
    EXPECT_EQ(in.TouchCount(), 0);
    // A tap between two frames is seen as began, then ended.
    in.InjectTouchDown(1, {5, 5});
    in.InjectTouchUp(1, {5, 5});
    // The release is held back one frame so that Began is not lost.
    in.BeginFrame();
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Began);
    in.BeginFrame();
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Ended);
}

TEST(Input, KeyPressedAndReleasedBetweenFramesIsDownForOneFrame) {
    Input in;
    in.InjectKeyDown("Escape");
    in.InjectKeyUp("Escape");
    in.BeginFrame();
    EXPECT_TRUE(in.GetKeyDown("Escape"));
    // The key's release, injected before the first frame, takes effect only here.
    in.BeginFrame();
    EXPECT_FALSE(in.GetKeyDown("Escape"));
    EXPECT_FALSE(in.GetKey("Escape"));
}
