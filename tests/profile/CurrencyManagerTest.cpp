/*
 * Checks how the experience, diamond and energy balances are restored, spent, refilled and stored,
 * and which events spending publishes. A test puts values into the store of a simulated engine,
 * adds the table, profile, regeneration and currency components to one object in that order, and
 * runs one frame, which is when the balances restore. It then calls the currency component and
 * compares its getters with the texts left in the store.
 */
#include <any>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/EventManager.h"
#include "platform/log/Log.h"
#include "profile/CurrencyManager.h"
#include "profile/DataCenter.h"
#include "profile/LocalMethod.h"
#include "profile/ProfileFixture.h"
#include "tables/DataTableManager.h"

namespace {

using profile_test::ProfileEngine;
using profile_test::ScopedDebugFlag;
using profile_test::Tables;

// Every spending event published while it lives, as (event, amount).
class SpendingEvents {
public:
    SpendingEvents() {
        for (const char* name : {"AchieveCostExp", "AchieveCostDiamond"}) {
            auto s = EventManager::Subscribe(std::string("AchieveEvent:") + name);
            // `name` points to a string literal and so outlives the loop. The amount must arrive
            // as an int: std::any_cast throws std::bad_any_cast for another type.
            s->Handler([this, name](const EventArgs& args) {
                seen.push_back(name + std::string(" ") +
                               std::to_string(std::any_cast<int>(args.at(0))));
            });
            mSubscriptions.push_back(std::move(s));
        }
    }
    ~SpendingEvents() {
        // Each handler holds `this`, so an event published after this object is gone would write
        // into a dead vector unless the subscriptions end here.
        for (auto& s : mSubscriptions) {
            s->Unsubscribe();
        }
    }
    SpendingEvents(const SpendingEvents&) = delete;
    SpendingEvents& operator=(const SpendingEvents&) = delete;

    std::vector<std::string> seen;

private:
    std::vector<std::shared_ptr<ISubscriber>> mSubscriptions;
};

class CurrencyManagerTest : public ::testing::Test {
protected:
    // The global object with the profile and the currencies; the balances restore on the first
    // frame.
    CurrencyManager* Boot() {
        // Values to be restored must be in the store before this call: the profile reads its own
        // while it is added, the currencies on the frame.
        platform::GameObject* global = fx.engine.CreateObject("GlobalScripts");
        global->AddComponent<DataTableManager>();
        data = global->AddComponent<DataCenter>();
        local = global->AddComponent<LocalMethod>();
        CurrencyManager* currency = global->AddComponent<CurrencyManager>();
        fx.engine.RunFrame();
        fx.Store().written.clear();
        return currency;
    }
    // Members are built in declaration order, so the flag is off before the engine exists.
    ScopedDebugFlag release{false};
    ProfileEngine fx;
    DataCenter* data = nullptr;
    LocalMethod* local = nullptr;
};

TEST_F(CurrencyManagerTest, FirstStartWritesTheBalancesEnergyAndSignInDefaults) {
    platform::GameObject* global = fx.engine.CreateObject("GlobalScripts");
    global->AddComponent<DataTableManager>();
    global->AddComponent<DataCenter>();
    global->AddComponent<LocalMethod>();
    CurrencyManager* currency = global->AddComponent<CurrencyManager>();
    // Boot() would clear the list after the frame and lose what this test looks for. Clearing
    // before the frame drops the profile's own defaults and leaves the six keys the currencies
    // write.
    fx.Store().written.clear();
    fx.engine.RunFrame();

    EXPECT_EQ(
        fx.Store().WrittenSet(),
        (std::set<std::string>{"diamond", "money", "power", "powertime", "signIn", "signInDays"}));
    EXPECT_EQ(fx.Store().Plain("money"), "0");
    EXPECT_EQ(fx.Store().Plain("diamond"), "0");
    EXPECT_EQ(fx.Store().Plain("power"), "30");
    EXPECT_EQ(fx.Store().Plain("powertime"), "2024-03-10 12:00:00");
    EXPECT_EQ(fx.Store().Plain("signIn"), "2024-03-10 00:00:00");
    EXPECT_EQ(fx.Store().Plain("signInDays"), "1");
    EXPECT_EQ(currency->GetPower(), 30);
    EXPECT_EQ(currency->GetMaxPower(), 30);
    EXPECT_EQ(currency->GetEXP(), 0);
    EXPECT_EQ(currency->GetDiamond(), 0);
}

TEST_F(CurrencyManagerTest, FirstStartWithoutTheGlobalTableStoresNoEnergy) {
    // A table with a header and no rows gives no starting energy. Neither energy key is written
    // then, while the other balances get their usual zero.
    fx.engine.GetResources().AddText("Config/GameGlobalConfig", "header\n");
    CurrencyManager* currency = Boot();
    EXPECT_EQ(currency->GetPower(), 0);
    EXPECT_FALSE(fx.Store().HasKey("power"));
    EXPECT_FALSE(fx.Store().HasKey("powertime"));
    EXPECT_EQ(fx.Store().Plain("money"), "0");
}

TEST_F(CurrencyManagerTest, ExistingBalancesAreReadAndEnergyRegeneratedSinceTheLastRun) {
    auto& store = fx.Store();
    store.PutPlain("money", "1250");
    store.PutPlain("diamond", "-3");
    store.PutPlain("power", "10");
    store.PutPlain("powertime", "2024-03-10 11:30:00"); // 30 minutes: 2 * 30 / 3 = 20
    store.PutPlain("29", "3");                          // maximum 30 + 5 + 5 = 40
    store.PutPlain("signIn", "2024-03-09 00:00:00");
    store.PutPlain("signInDays", "4");
    CurrencyManager* currency = Boot();
    EXPECT_EQ(currency->GetEXP(), 1250);
    EXPECT_EQ(currency->GetDiamond(), -3);
    EXPECT_EQ(currency->GetMaxPower(), 40);
    // 10 stored plus 20 regenerated is 30, below the maximum of 40, so nothing is cut off.
    EXPECT_EQ(currency->GetPower(), 30);
    EXPECT_EQ(store.Plain("power"), "30");
    EXPECT_EQ(store.Plain("powertime"), "2024-03-10 12:00:00");
    // The stored day is yesterday's, yet starting up leaves both sign-in values alone.
    EXPECT_EQ(store.Plain("signIn"), "2024-03-09 00:00:00");
    EXPECT_EQ(store.Plain("signInDays"), "4");
}

TEST_F(CurrencyManagerTest, SpendingIsRefusedBelowZeroWithoutSavingOrPublishing) {
    CurrencyManager* currency = Boot();
    ASSERT_TRUE(currency->AddDiamond(5));
    ASSERT_TRUE(currency->AddEXP(5));
    SpendingEvents events;
    fx.Store().written.clear();

    // Amounts count by magnitude: with 5 held, both 6 and -6 ask for 6 and are refused.
    EXPECT_FALSE(currency->SubDiamond(6));
    EXPECT_FALSE(currency->SubDiamond(-6));
    EXPECT_FALSE(currency->SubEXP(6));
    EXPECT_FALSE(currency->SubEXP(-6));
    EXPECT_TRUE(events.seen.empty());
    EXPECT_TRUE(fx.Store().written.empty());
    EXPECT_EQ(currency->GetDiamond(), 5);
    EXPECT_EQ(currency->GetEXP(), 5);

    // -5 spends 5 and may bring the balance to exactly zero; the event carries the positive 5.
    EXPECT_TRUE(currency->SubDiamond(-5));
    EXPECT_TRUE(currency->SubEXP(5));
    EXPECT_EQ(currency->GetDiamond(), 0);
    EXPECT_EQ(currency->GetEXP(), 0);
    EXPECT_EQ(fx.Store().Plain("diamond"), "0");
    EXPECT_EQ(fx.Store().Plain("money"), "0");
    EXPECT_EQ(events.seen, (std::vector<std::string>{"AchieveCostDiamond 5", "AchieveCostExp 5"}));

    EXPECT_FALSE(currency->SubDiamond(1));
    EXPECT_EQ(events.seen.size(), 2u);
}

TEST_F(CurrencyManagerTest, AdditionsRefuseZeroAndNegativeAmounts) {
    CurrencyManager* currency = Boot();
    // Unlike spending, adding does not take the magnitude: -100 is refused. AddPower returns
    // nothing, so its refusal shows in the unchanged energy and the absence of writes.
    for (int amount : {0, -1, -100}) {
        EXPECT_FALSE(currency->AddEXP(amount));
        EXPECT_FALSE(currency->AddDiamond(amount));
        currency->AddPower(amount);
    }
    EXPECT_TRUE(fx.Store().written.empty());
    EXPECT_EQ(currency->GetEXP(), 0);
    EXPECT_EQ(currency->GetDiamond(), 0);
    EXPECT_EQ(currency->GetPower(), 30);

    EXPECT_TRUE(currency->AddEXP(120));
    EXPECT_TRUE(currency->AddDiamond(7));
    EXPECT_EQ(fx.Store().Plain("money"), "120");
    EXPECT_EQ(fx.Store().Plain("diamond"), "7");
}

TEST_F(CurrencyManagerTest, AddingEnergyStopsAtTheMaximumAndRestartsTheClock) {
    CurrencyManager* currency = Boot();
    ASSERT_EQ(currency->GetPower(), 30);
    fx.engine.GetClock().Advance(25);
    // 30 + 1 is cut to 30, but the start time still moves to now. An addition drops the time
    // already waited, even when it gains nothing.
    currency->AddPower(1);
    EXPECT_EQ(currency->GetPower(), 30);
    EXPECT_EQ(fx.Store().Plain("powertime"), "2024-03-10 12:00:25");

    ASSERT_TRUE(currency->ReducePower(30));
    EXPECT_EQ(currency->GetPower(), 0);
    currency->AddPower(29);
    EXPECT_EQ(currency->GetPower(), 29);
    currency->AddPower(9999); // the full-energy item
    EXPECT_EQ(currency->GetPower(), 30);
    EXPECT_EQ(fx.Store().Plain("power"), "30");
}

TEST_F(CurrencyManagerTest, SpendingEnergyKeepsTheRegenerationClock) {
    CurrencyManager* currency = Boot();
    fx.engine.GetClock().Advance(90);
    EXPECT_FALSE(currency->ReducePower(31));
    EXPECT_TRUE(fx.Store().written.empty());
    // 30 - 12 leaves 18. If spending moved the start time as well, the 90 seconds already waited
    // would no longer count towards the next point.
    EXPECT_TRUE(currency->ReducePower(-12));
    EXPECT_EQ(currency->GetPower(), 18);
    EXPECT_EQ(fx.Store().Plain("power"), "18");
    EXPECT_EQ(fx.Store().WrittenSet(), (std::set<std::string>{"power"}));
    EXPECT_EQ(fx.Store().Plain("powertime"), "2024-03-10 12:00:00");
}

TEST_F(CurrencyManagerTest, EnergyAboveALoweredMaximumStaysUntilTheNextAddition) {
    // 50 stands above the maximum of 30 and is not cut on loading. The start time equals the
    // clock, so nothing regenerates either.
    fx.Store().PutPlain("power", "50");
    fx.Store().PutPlain("powertime", "2024-03-10 12:00:00");
    CurrencyManager* currency = Boot();
    EXPECT_EQ(currency->GetPower(), 50);
    EXPECT_TRUE(currency->ReducePower(5));
    EXPECT_EQ(currency->GetPower(), 45);
    // 45 + 1 is cut to 30, so an addition can lower the energy.
    currency->AddPower(1);
    EXPECT_EQ(currency->GetPower(), 30);
}

TEST_F(CurrencyManagerTest, MaximumFollowsCastleUpgradeTwentyNine) {
    CurrencyManager* currency = Boot();
    EXPECT_EQ(currency->GetMaxPower(), 30);
    data->SetLevelStore(29, 2); // level 3: two steps of {0}+5
    EXPECT_EQ(currency->GetMaxPower(), 30);
    // The maximum is cached: the new value, 30 to 35 to 40, appears after this call, so code that
    // raises upgrade 29 has to make it.
    currency->RefreshMaxPower();
    EXPECT_EQ(currency->GetMaxPower(), 40);
}

TEST(CurrencyManagerMaximum, IsRoundedHalfToEvenAtEveryStep) {
    ScopedDebugFlag release(false);
    Tables t = Tables::Standard();
    t.power = 5;
    t.castle29Formula = "{0}+0.5"; // 5.5 -> 6, 6.5 -> 6, 6.5 -> 6 (halves away would give 8)
    // The fixture's engine is built with the standard tables, so this test needs its own. Level 4
    // means three steps of the formula.
    ProfileEngine other(t);
    other.Store().PutPlain("29", "4");
    other.Store().PutPlain("power", "1");
    other.Store().PutPlain("powertime", "2024-03-10 12:00:00");
    platform::GameObject* global = other.engine.CreateObject("GlobalScripts");
    global->AddComponent<DataTableManager>();
    global->AddComponent<DataCenter>();
    global->AddComponent<LocalMethod>();
    CurrencyManager* currency = global->AddComponent<CurrencyManager>();
    other.engine.RunFrame();
    EXPECT_EQ(currency->GetMaxPower(), 6);
}

TEST_F(CurrencyManagerTest, DebugBuildRestoresNothingAndSavesNothingButStillPublishes) {
    // Set before the components are added, because the flag decides whether they restore anything.
    ScopedDebugFlag debug(true);
    fx.Store().PutPlain("money", "1250");
    fx.Store().written.clear();
    platform::GameObject* global = fx.engine.CreateObject("GlobalScripts");
    global->AddComponent<DataTableManager>();
    global->AddComponent<DataCenter>();
    LocalMethod* regen = global->AddComponent<LocalMethod>();
    CurrencyManager* currency = global->AddComponent<CurrencyManager>();
    fx.engine.RunFrame();
    EXPECT_EQ(currency->GetEXP(), 0);
    EXPECT_EQ(currency->GetPower(), 0);

    SpendingEvents events;
    EXPECT_TRUE(currency->AddEXP(10));
    EXPECT_TRUE(currency->SubEXP(4));
    EXPECT_TRUE(currency->AddDiamond(3));
    EXPECT_TRUE(currency->SubDiamond(3));
    // The debug answer is a fixed 100, whatever the balance: GetPower gave 0 above.
    EXPECT_EQ(regen->CalculatePower(), 100);
    EXPECT_TRUE(fx.Store().written.empty());
    EXPECT_EQ(events.seen, (std::vector<std::string>{"AchieveCostExp 4", "AchieveCostDiamond 3"}));
}

} // namespace
