/*
 * Feeds made-up counter values to the frame pacer and checks the moment until which each frame has
 * to wait, so no test sleeps. The pacer remembers its last turn between calls, which makes the
 * order of the steps matter.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/backend/sdl/FramePacer.h"

using namespace platform;

TEST(FramePacer, FramesWaitForTheirTurnAndAStallRestartsThePace) {
    // 50 fps on a counter of 1000 ticks a second: a frame every 20 ticks.
    struct Step {
        uint64_t now;
        uint64_t until;
        const char* what;
    };
    // Turns follow one another by 20 ticks: 100, 120, 140, 160. The next would be 180, and a frame
    // at 300 is far more than a period past it, so it goes at once and the following turn is 300 +
    // 20 = 320.
    const std::vector<Step> steps{
        {100, 100, "the first frame goes at once"},
        {105, 120, "a quick frame waits for its turn"},
        {130, 140, "a frame late by less than a period keeps the beat"},
        {145, 160, "and the next one too"},
        {300, 300, "after a stall the pace starts again from now"},
        {301, 320, "one period after the stall"},
    };
    FramePacer pacer(50);
    for (const Step& s : steps) {
        EXPECT_EQ(pacer.WaitUntil(s.now, 1000), s.until) << s.what;
    }
}

TEST(FramePacer, NoCapNeverWaits) {
    // Zero and a negative rate both mean no cap, and Cap reports 0 for either.
    for (int fps : {0, -5}) {
        FramePacer pacer(fps);
        EXPECT_EQ(pacer.Cap(), 0);
        EXPECT_EQ(pacer.WaitUntil(10, 1000), 10u);
        EXPECT_EQ(pacer.WaitUntil(11, 1000), 11u);
    }
}

TEST(FramePacer, VsyncHoldsTheCapOnlyWhenTheRefreshIsNoFaster) {
    struct Case {
        int refresh;
        int cap;
        bool holds;
    };
    // A refresh of 61 still holds a cap of 60, so a small excess is tolerated, while 60 against 30
    // would run twice too fast. An unknown refresh or a missing cap, given as 0, holds nothing.
    for (const Case& c : std::vector<Case>{{60, 60, true},
                                           {61, 60, true},
                                           {50, 60, true},
                                           {60, 30, false},
                                           {144, 60, false},
                                           {0, 60, false},
                                           {60, 0, false}}) {
        EXPECT_EQ(FramePacer::VsyncHoldsCap(c.refresh, c.cap), c.holds)
            << c.refresh << " Hz, cap " << c.cap;
    }
}
