// What the profile and the balances do when the store refuses writes: through a store that
// refuses on purpose, and through the real SQLite file on a disk that is full.
#include <algorithm>
#include <any>
#include <csignal>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "core/EventManager.h"
#include "platform/log/Log.h"
#include "platform/prefs/SqlitePreferenceStore.h"
#include "platform/prefs/TempFolder.h"
#include "profile/CurrencyManager.h"
#include "profile/DataCenter.h"
#include "profile/LocalMethod.h"
#include "profile/ProfileFixture.h"
#include "tables/DataTableManager.h"
#include "tables/MathEvaluate.h"

namespace {

namespace fs = std::filesystem;
using platform::LogCapture;
using platform::LogLevel;
using profile_test::ProfileEngine;
using profile_test::ScopedDebugFlag;
using profile_test::Tables;

// The keys a first start writes: the profile's 188 and the balances' six.
constexpr size_t FirstStartKeys = 188 + 6;

// Counts matching lines instead of only looking for one, so a test can tell a message logged once
// from one repeated at every refused write.
size_t LinesWith(const LogCapture& log, std::string_view fragment) {
    return static_cast<size_t>(
        std::count_if(log.Lines().begin(), log.Lines().end(), [&](const platform::LogLine& l) {
            return l.text.find(fragment) != std::string::npos;
        }));
}

// The global object with the profile and the balances (restored on the first frame), and
// every save notice the player was given.
struct Profile {
    explicit Profile(platform::Engine& engine) {
        platform::GameObject* global = engine.CreateObject("GlobalScripts");
        global->AddComponent<DataTableManager>();
        data = global->AddComponent<DataCenter>();
        global->AddComponent<LocalMethod>();
        currency = global->AddComponent<CurrencyManager>();
        // Set before the first frame runs, because a refused first start is reported during that
        // frame and would otherwise go unrecorded. The handler holds this, so a Profile has to
        // stay at its address while the engine can still call it.
        data->SetSaveNoticeHandler([this](bool saving) {
            notices.push_back(saving);
            return true;
        });
        engine.RunFrame();
    }
    DataCenter* data = nullptr;
    CurrencyManager* currency = nullptr;
    // One entry per notice, in order: false when saving stops, true when it resumes. A failure
    // followed by a recovery reads {false, true}.
    std::vector<bool> notices;
};

class ProfileSavingTest : public ::testing::Test {
protected:
    // Declared ahead of fx so that the flag is already off while the engine is built, and is put
    // back only after the engine is gone.
    ScopedDebugFlag release{false};
    ProfileEngine fx;
};

TEST_F(ProfileSavingTest, RefusedFirstStartIsToldOnceKeptAndStoredWhenTheStoreTakesWrites) {
    fx.Store().refuseAll = true;
    LogCapture log;
    Profile p(fx.engine);

    EXPECT_EQ(p.notices, std::vector<bool>{false});
    EXPECT_EQ(LinesWith(log, "progress cannot be saved"), 1u);
    // Refusing every write leaves the store empty, so the values checked below can only come from
    // memory.
    EXPECT_EQ(fx.Store().Size(), 0u);
    // The game plays on with what it could not store.
    EXPECT_EQ(p.data->GetLevelStore(1), 1);
    EXPECT_TRUE(p.data->DataHasKey("localflag126"));
    EXPECT_EQ(p.data->GetDataString("power"), "30");
    EXPECT_EQ(p.currency->GetPower(), 30);

    // The call reports failure, yet the raised level stays in memory. That matters for the value
    // of key "3" further down.
    EXPECT_FALSE(p.data->SetLevelStore(3, 1));
    EXPECT_EQ(p.notices, std::vector<bool>{false}); // told once, not at every write

    fx.Store().refuseAll = false;
    // One accepted write carries everything still pending with it, which is why all the
    // first-start keys are expected afterwards and not just "3".
    EXPECT_TRUE(p.data->SetLevelStore(3, 1));
    EXPECT_EQ(p.notices, (std::vector<bool>{false, true}));
    EXPECT_EQ(LinesWith(log, "progress is saved again"), 1u);
    EXPECT_FALSE(p.data->HasUnsavedData());
    EXPECT_EQ(fx.Store().Size(), FirstStartKeys);
    // Level 3 starts at 1, the refused call made it 2 and the accepted one 3. A result of "2"
    // would mean the refused step had been lost.
    EXPECT_EQ(fx.Store().Plain("3"), "3");
    EXPECT_EQ(fx.Store().Plain("localflag126"), "0");
    EXPECT_EQ(fx.Store().Plain("power"), "30");
}

TEST_F(ProfileSavingTest, FirstStartDefaultsAreStoredInOneTransaction) {
    // The very last default refused: none of the others may be stored without it.
    fx.Store().refusedKeys = {"itemRoot1010"};
    // The refusal spoils the open batch, so CommitBatch cancels it and the keys written earlier in
    // it, such as "1" and "localflag1", vanish too.
    Profile p(fx.engine);
    EXPECT_FALSE(fx.Store().HasKey("1"));
    EXPECT_FALSE(fx.Store().HasKey("localflag1"));
    EXPECT_TRUE(p.data->HasUnsavedData());
}

// Spending has to be all or nothing: if the store refuses it, the call returns false, the balance
// stays in memory as it was and no cost event is published.
TEST_F(ProfileSavingTest, SpendingTheStoreRefusesIsRefusedAndChangesNothing) {
    struct Case {
        const char* name;
        std::function<bool(CurrencyManager&)> spend;
        std::function<int(CurrencyManager&)> balance;
        const char* key;
    };
    const Case cases[] = {
        {"SubEXP", [](CurrencyManager& c) { return c.SubEXP(10); },
         [](CurrencyManager& c) { return c.GetEXP(); }, "money"},
        {"SubDiamond", [](CurrencyManager& c) { return c.SubDiamond(10); },
         [](CurrencyManager& c) { return c.GetDiamond(); }, "diamond"},
        {"ReducePower", [](CurrencyManager& c) { return c.ReducePower(10); },
         [](CurrencyManager& c) { return c.GetPower(); }, "power"},
    };
    // Written before Profile exists, since the balances are read from the store on its first
    // frame. 20 covers the 10 each case spends, so a refusal can't be put down to lack of funds.
    for (const char* key : {"money", "diamond", "power"}) {
        fx.Store().PutPlain(key, "20");
    }
    // The same moment ProfileEngine sets on the clock, so no elapsed time can add energy to the
    // expected 20.
    fx.Store().PutPlain("powertime", "2024-03-10 12:00:00");
    Profile p(fx.engine);
    std::vector<std::string> published;
    std::vector<std::shared_ptr<ISubscriber>> subscriptions;
    for (const char* name : {"AchieveEvent:AchieveCostExp", "AchieveEvent:AchieveCostDiamond"}) {
        subscriptions.push_back(EventManager::Subscribe(name));
        // The name is captured by copy because the loop variable is gone by the time an event
        // arrives; published is captured by reference.
        subscriptions.back()->Handler([&, name](const EventArgs&) { published.push_back(name); });
    }
    fx.Store().refuseAll = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(c.spend(*p.currency));
        EXPECT_EQ(c.balance(*p.currency), 20);
        EXPECT_EQ(p.data->GetDataString(c.key), "20");
    }
    EXPECT_TRUE(published.empty());
    // Nothing of the refused spending comes back when the store takes writes again.
    fx.Store().refuseAll = false;
    // A write to an unrelated key pushes out whatever is pending. Had a refused spend been left in
    // memory, the store would now show 10 instead of 20.
    EXPECT_TRUE(p.data->SetLevelStore(1, 1));
    for (const Case& c : cases) {
        EXPECT_EQ(fx.Store().Plain(c.key), "20") << c.name;
    }
    // The handlers refer to the local published, so they are removed before it goes out of scope.
    for (auto& s : subscriptions) {
        s->Unsubscribe();
    }
}

// Unlike spending, an addition succeeds even when the store refuses it: the gain of 5 lives in
// memory while the store still holds "0", and the later diamond write takes both along.
TEST_F(ProfileSavingTest, RefusedAdditionStaysThePlayersAndIsStoredWithTheNextWrite) {
    Profile p(fx.engine);
    fx.Store().refuseAll = true;
    EXPECT_TRUE(p.currency->AddEXP(5));
    EXPECT_EQ(p.currency->GetEXP(), 5);
    EXPECT_EQ(fx.Store().Plain("money"), "0");
    EXPECT_EQ(p.data->GetDataString("money"), "5");
    fx.Store().refuseAll = false;
    EXPECT_TRUE(p.currency->AddDiamond(1));
    EXPECT_EQ(fx.Store().Plain("money"), "5");
    EXPECT_EQ(fx.Store().Plain("diamond"), "1");
}

TEST_F(ProfileSavingTest, ValuesThatBelongTogetherAreStoredTogetherOrNotAtAll) {
    struct Case {
        const char* name;
        const char* refused; // the one key of the group the store refuses
        std::function<void(Profile&)> change;
        std::vector<std::pair<const char*, const char*>> keptBefore; // key, plain text
        std::vector<std::pair<const char*, const char*>> storedAfter;
    };
    const Case cases[] = {
        {"EnergyAndItsClock",
         "powertime",
         [](Profile& p) { p.currency->AddPower(5); },
         {{"power", "20"}, {"powertime", "2024-03-10 11:59:30"}},
         {{"power", "25"}, {"powertime", "2024-03-10 12:00:00"}}},
        {"LineUp",
         "actorEquipName5",
         [](Profile& p) {
             // Entries go to the slots by position: 106 belongs to the refused actorEquipName5,
             // 101 to actorEquipName0 before it and 109 to actorEquipName7 after it. Checking both
             // sides shows that no part of the line-up slips through.
             p.data->SetActorEquipList({101, 102, 103, 104, 105, 106, 108, 109});
         },
         {{"actorEquipName0", "1"}, {"actorEquipName7", "8"}},
         {{"actorEquipName0", "101"}, {"actorEquipName7", "109"}}},
        {"WishReset",
         "wishlevelcost",
         [](Profile& p) { p.data->ResetWishLevel(); },
         {{"wishlevelattack", "2"}, {"wishlevelcost", "2"}},
         {{"wishlevelattack", "0"}, {"wishlevelcost", "0"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedDebugFlag release{false};
        // Each case gets its own engine and store, so pending values and refusals can't leak into
        // the next one.
        ProfileEngine engine;
        engine.Store().PutPlain("power", "20");
        engine.Store().PutPlain("powertime", "2024-03-10 11:59:30");
        engine.Store().PutPlain("wishlevelattack", "2");
        engine.Store().PutPlain("wishlevelcost", "2");
        Profile p(engine.engine);
        // Refusal starts only after the first frame, so the defaults are already stored and it
        // hits the change under test alone.
        engine.Store().refusedKeys = {c.refused};
        c.change(p);
        for (const auto& [key, plain] : c.keptBefore) {
            EXPECT_EQ(engine.Store().Plain(key), plain) << key;
        }
        engine.Store().refusedKeys.clear();
        // Touches none of the groups; it only gives the pending change a write to travel with.
        EXPECT_TRUE(p.data->SetRaceBuyID(101));
        for (const auto& [key, plain] : c.storedAfter) {
            EXPECT_EQ(engine.Store().Plain(key), plain) << key;
        }
    }
}

// Runs body in a child process (resource limits stay there) and expects it to exit with 0;
// the child says on stderr what went wrong.
void InChild(const std::function<int()>& body) {
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // _exit ends the child without running the test program's exit handlers or returning into
        // the remaining tests. The locals of body are destroyed first, as it has already returned.
        _exit(body());
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status)) << "child ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0) << "see the child's message above";
}

// Returns 1 so that a child can report and leave in one statement. stderr is unbuffered, so the
// text gets out although _exit flushes no streams.
int Fail(const char* what) {
    std::fprintf(stderr, "child: %s\n", what);
    return 1;
}

TEST(ProfileOnAFullDisk, FirstStartIsKeptToldAndStoredWhenSpaceReturns) {
    platform::test::TempFolder temp;
    const fs::path path = temp.Path() / "prefs.sqlite";
    InChild([&] {
        ScopedDebugFlag release{false};
        // Opened before the limit is lowered, so that only the writes of the first start run into
        // it.
        auto store = platform::SqlitePreferenceStore::Open(path);
        if (!store) {
            return Fail("cannot open the store");
        }
        // A file-size limit just above the files as they are fails the WAL append of the first
        // start the way a full disk does.
        signal(SIGXFSZ, SIG_IGN);
        rlimit saved{};
        getrlimit(RLIMIT_FSIZE, &saved);
        // Copying the saved limits keeps the hard limit unchanged. Only the soft one is lowered,
        // which lets the process raise it again later.
        rlimit small = saved;
        std::error_code ec;
        small.rlim_cur =
            std::max(fs::file_size(path, ec), fs::file_size(path.string() + "-wal", ec)) + 4096;
        setrlimit(RLIMIT_FSIZE, &small);
        ProfileEngine fx(Tables::Standard(), "/nonexistent-resource-root", std::move(store));
        LogCapture log;
        Profile p(fx.engine);
        if (p.notices != std::vector<bool>{false} || !log.Contains("progress cannot be saved")) {
            return Fail("the refused first start was not told");
        }
        // The store lacks key "1" while the game still reads level 1 and 30 energy, so the
        // defaults are being served from memory.
        if (fx.engine.GetPrefs().HasKey("1") || p.data->GetLevelStore(1) != 1 ||
            p.currency->GetPower() != 30) {
            return Fail("the refused defaults are not what the game plays with");
        }
        // Lifting the limit stands for space being freed; the next write then has to store the
        // whole first start as well.
        setrlimit(RLIMIT_FSIZE, &saved);
        if (!p.data->SetLevelStore(3, 1) || p.notices != std::vector<bool>{false, true}) {
            return Fail("saving did not resume when space returned");
        }
        return 0;
    });
    // Reopened in the parent after the child has ended, so the values checked come from the file
    // and not from the child's memory.
    auto store = platform::SqlitePreferenceStore::Open(path);
    ASSERT_NE(store, nullptr);
    for (const char* key : {"1", "3", "localflag126", "itemRoot1010", "power", "signInDays"}) {
        EXPECT_TRUE(store->HasKey(key)) << key;
    }
    // Here level 3 was raised just once, from 1 to 2.
    EXPECT_EQ(MathEvaluate::Decrypt(store->GetString("3")).value_or(""), "2");
    EXPECT_EQ(MathEvaluate::Decrypt(store->GetString("power")).value_or(""), "30");
}

} // namespace
