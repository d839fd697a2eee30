/*
 * Checks how energy grows with clock time and how often the game looks for new points. The gain is
 * the recovery rate times the whole minutes since "powertime", divided by 3 without remainder, and
 * the sum stops at 30. A test sets the clock by hand, then calls CalculatePower() or runs frames.
 * Clock time decides how many points are due, game time when the check runs.
 */
#include <string>

#include <gtest/gtest.h>

#include "platform/log/Log.h"
#include "profile/CurrencyManager.h"
#include "profile/DataCenter.h"
#include "profile/LocalMethod.h"
#include "profile/ProfileFixture.h"
#include "tables/DataTableManager.h"

namespace {

using platform::LogCapture;
using platform::LogLevel;
using profile_test::ProfileEngine;
using profile_test::ScopedDebugFlag;
using profile_test::Tables;

Tables WithRecovery(int recoveryPerMin) {
    Tables t = Tables::Standard();
    t.recoveryPerMin = recoveryPerMin;
    t.power = 30;
    return t;
}

// The energy starts at `power` of 30 with "powertime" at 12:00:00.
class LocalMethodTest : public ::testing::Test {
protected:
    // The start time equals the engine's clock, so the first frame below adds nothing to `power`.
    explicit LocalMethodTest(int recoveryPerMin = 2, int power = 10)
        : fx(WithRecovery(recoveryPerMin)) {
        fx.Store().PutPlain("power", std::to_string(power));
        fx.Store().PutPlain("powertime", "2024-03-10 12:00:00");
        platform::GameObject* global = fx.engine.CreateObject("GlobalScripts");
        global->AddComponent<DataTableManager>();
        global->AddComponent<DataCenter>();
        local = global->AddComponent<LocalMethod>();
        currency = global->AddComponent<CurrencyManager>();
        fx.engine.RunFrame();
        fx.Store().written.clear();
    }
    platform::Clock& Clock() { return fx.engine.GetClock(); }
    std::string PowerTime() { return fx.Store().Plain("powertime"); }

    ScopedDebugFlag release{false};
    ProfileEngine fx;
    LocalMethod* local = nullptr;
    CurrencyManager* currency = nullptr;
};

TEST_F(LocalMethodTest, TooFewMinutesForAPointKeepTheOldStartTime) {
    Clock().Set({2024, 3, 10, 12, 1, 0});
    EXPECT_EQ(local->CalculatePower(), 10); // 2 x 1 / 3 = 0
    EXPECT_EQ(PowerTime(), "2024-03-10 12:00:00");
    // Had the start time moved to 12:01 with nothing gained, that minute would be missing from the
    // three counted below.
    EXPECT_TRUE(fx.Store().written.empty());

    Clock().Set({2024, 3, 10, 12, 3, 0});
    EXPECT_EQ(local->CalculatePower(), 12); // 2 x 3 / 3 = 2
    EXPECT_EQ(PowerTime(), "2024-03-10 12:03:00");
    EXPECT_EQ(fx.Store().Plain("power"), "12");
}

class LocalMethodThreePerStepTest : public LocalMethodTest {
protected:
    LocalMethodThreePerStepTest() : LocalMethodTest(3) {}
};

TEST_F(LocalMethodThreePerStepTest, LeftoverSecondsAreLostWhenEnergyIsAdded) {
    Clock().Set({2024, 3, 10, 12, 10, 40});
    EXPECT_EQ(local->CalculatePower(), 20); // 3 x 10 / 3
    // The start time becomes the current time and not 12:10:00, which drops the 40 seconds beyond
    // the tenth minute.
    EXPECT_EQ(PowerTime(), "2024-03-10 12:10:40");
    Clock().Set({2024, 3, 10, 12, 11, 20});
    EXPECT_EQ(local->CalculatePower(), 20); // 40 s since the gain: no whole minute
    Clock().Set({2024, 3, 10, 12, 11, 40});
    EXPECT_EQ(local->CalculatePower(), 21);
}

TEST_F(LocalMethodTest, AClockSetBackwardsAddsNothing) {
    // The minutes since the start are negative here; they must neither take energy away nor move
    // the start time.
    Clock().Set({2024, 3, 9, 12, 0, 0});
    EXPECT_EQ(local->CalculatePower(), 10);
    EXPECT_EQ(PowerTime(), "2024-03-10 12:00:00");
    EXPECT_TRUE(fx.Store().written.empty());
}

TEST_F(LocalMethodTest, AtTheMaximumADuePointOnlyMovesTheStartTime) {
    Clock().Set({2024, 3, 10, 14, 0, 0});
    EXPECT_EQ(local->CalculatePower(), 30);
    Clock().Set({2024, 3, 10, 14, 1, 0}); // 2 x 1 / 3 = 0: nothing due
    EXPECT_EQ(local->CalculatePower(), 30);
    EXPECT_EQ(PowerTime(), "2024-03-10 14:00:00");
    Clock().Set({2024, 3, 10, 14, 3, 5});
    EXPECT_EQ(local->CalculatePower(), 30);
    // 2 points were due and could not be added, yet the start time moves. Otherwise time spent at
    // the maximum would pile up and refill the energy right after it is spent.
    EXPECT_EQ(PowerTime(), "2024-03-10 14:03:05");
}

TEST_F(LocalMethodTest, ALongAbsenceFillsTheEnergyWithoutOverflow) {
    // A hundred years is about 3.16 billion seconds, more than a signed 32-bit integer holds.
    Clock().Set({2124, 3, 10, 12, 0, 0});
    EXPECT_EQ(local->CalculatePower(), 30);
}

TEST_F(LocalMethodTest, UnreadableStartTimeRestartsTheClockNow) {
    fx.Store().PutPlain("powertime", "10/03/2024");
    Clock().Set({2024, 3, 10, 13, 0, 0});
    LogCapture log;
    EXPECT_EQ(local->CalculatePower(), 10);
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    // Without a readable start there is no span to count, so the hour since 12:00 gives nothing
    // and the current time replaces the bad text.
    EXPECT_EQ(PowerTime(), "2024-03-10 13:00:00");
    Clock().Set({2024, 3, 10, 13, 3, 0});
    EXPECT_EQ(local->CalculatePower(), 12);
}

TEST_F(LocalMethodTest, ChecksOnceEverySixtySecondsOfGameTime) {
    Clock().Set({2024, 3, 10, 12, 3, 0});
    fx.engine.GetTime().SetTimeScale(4.0f); // 1/15 s of game time per headless frame
    // 60 s is 900 frames; the check runs when the sum first exceeds 60 s.
    for (int i = 0; i < 895; ++i) {
        fx.engine.RunFrame();
    }
    EXPECT_EQ(currency->GetPower(), 10);
    // 895 frames make 59.7 s and ten more make 60.3 s, which leaves room for rounding in the sum.
    for (int i = 0; i < 10; ++i) {
        fx.engine.RunFrame();
    }
    EXPECT_EQ(currency->GetPower(), 12);
    Clock().Set({2024, 3, 10, 12, 6, 0});
    for (int i = 0; i < 895; ++i) {
        fx.engine.RunFrame();
    }
    EXPECT_EQ(currency->GetPower(), 12);
    for (int i = 0; i < 10; ++i) {
        fx.engine.RunFrame();
    }
    EXPECT_EQ(currency->GetPower(), 14);
}

TEST_F(LocalMethodTest, PausedGameTimeDoesNotCheck) {
    Clock().Set({2024, 3, 10, 12, 3, 0});
    fx.engine.GetTime().SetTimeScale(0.0f);
    // At normal scale 4000 frames would be about 66.7 s, enough for a check.
    for (int i = 0; i < 4000; ++i) {
        fx.engine.RunFrame();
    }
    EXPECT_EQ(currency->GetPower(), 10);
}

TEST_F(LocalMethodTest, DebugBuildAnswersAHundredAndChangesNothing) {
    // The flag goes on after the fixture has restored the balance, which is why GetPower still
    // gives 10.
    ScopedDebugFlag debug(true);
    Clock().Set({2024, 3, 10, 13, 0, 0});
    EXPECT_EQ(local->CalculatePower(), 100);
    EXPECT_EQ(currency->GetPower(), 10);
    EXPECT_TRUE(fx.Store().written.empty());
}

} // namespace
