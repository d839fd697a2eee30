// The end of a battle stores its rewards in one transaction: a process killed at any moment
// leaves every battle end it finished whole, and the one it was writing whole or absent.

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <optional>
#include <random>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "battle/BattleSceneFixture.h"
#include "platform/prefs/SqlitePreferenceStore.h"
#include "platform/prefs/TempFolder.h"
#include "tables/GameDefines.h"

namespace {

using battle_test::SceneEngine;
using battle_test::StageRow;

constexpr int Stages = 40;
// Stage ids start at 1, so this marker can't be mistaken for a finished stage on the same pipe.
constexpr int Opened = -1;

// The child: wins stages 1, 2, ... in turn on a real store, telling the parent each one done.
[[noreturn]] void WinStagesUntilKilled(const std::filesystem::path& path, int out) {
    auto store = platform::SqlitePreferenceStore::Open(path);
    if (!store) {
        // Leaves with _exit so the forked child runs none of the parent's exit handlers.
        _exit(2);
    }
    SceneEngine s(std::move(store));
    StageRow first;
    first.id = 1;
    std::vector<StageRow> more;
    for (int id = 2; id <= Stages; ++id) {
        StageRow r;
        r.id = id;
        more.push_back(r);
    }
    s.Start(first, {}, more);
    s.fx.Frames(1);
    // Gives the store its starting progress before the parent is told to begin, so even a kill
    // before the first win finds stage "1".
    s.data->SetDataString(GameDefines::Stage, "1");
    if (write(out, &Opened, sizeof Opened) != sizeof Opened) {
        _exit(3);
    }
    for (int id = 1; id <= Stages; ++id) {
        s.Begin(id);
        s.fx.Frames(1);
        // Far more damage than the castle should hold: the battle must end inside this call, as
        // the result is read without another frame.
        s.battle->SetEnemyCastalBlood(-100000, false);
        // The order matters: the id is sent only once nothing is left unsaved, so each id the
        // parent reads stands for rewards already in the store.
        if (!s.battle->Result() || s.data->HasUnsavedData() ||
            write(out, &id, sizeof id) != sizeof id) {
            _exit(4);
        }
    }
    _exit(0);
}

std::optional<std::string> Text(const platform::SqlitePreferenceStore& store,
                                const std::string& key) {
    // Keeps a missing key apart from a stored empty text.
    if (!store.HasKey(key)) {
        return std::nullopt;
    }
    return MathEvaluate::Decrypt(store.GetString(key));
}

TEST(BattleEndCrash, RewardsOfABattleSurviveSigkillWholeOrNotAtAll) {
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    // Up to 30 ms after the marker, so the kills land at different points of the winning and
    // saving.
    std::uniform_int_distribution<int> writingUs(0, 30000);
    const auto start = std::chrono::steady_clock::now();
    int checked = 0;
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        platform::test::TempFolder temp;
        const std::filesystem::path path = temp.Path() / "prefs.sqlite";
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(fds[0]);
            WinStagesUntilKilled(path, fds[1]);
        }
        // The parent must drop its own writing end, or the reading loop below would never see the
        // end of the pipe and would hang.
        close(fds[1]);
        pollfd ready{fds[0], POLLIN, 0};
        int marker = 0;
        // Waits up to 20 s. If the child dies early the pipe closes, the read returns 0 bytes and
        // opened stays false.
        bool opened = poll(&ready, 1, 20000) == 1 &&
                      read(fds[0], &marker, sizeof marker) == sizeof marker && marker == Opened;
        std::this_thread::sleep_for(std::chrono::microseconds(writingUs(random)));
        kill(pid, SIGKILL);
        int status = 0;
        // Waits for the child to be gone before the store is opened again, and before a failed
        // assertion can leave the test.
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(opened) << "the child never reached its first battle";
        int acknowledged = 0;
        int id = 0;
        // Ids written before the kill stay readable in the pipe; the last one is the highest stage
        // acknowledged.
        while (read(fds[0], &id, sizeof id) == sizeof id) {
            acknowledged = id;
        }
        close(fds[0]);

        auto store = platform::SqlitePreferenceStore::Open(path);
        ASSERT_NE(store, nullptr);
        // The stages won according to the store: each one's win count, mark, the progress and
        // the EXP must tell the same story.
        int won = 0;
        for (int s = 1; s <= Stages; ++s) {
            std::string times = std::string(GameDefines::LocalGameTimes) + std::to_string(s);
            bool counted = store->HasKey(times);
            bool marked = Text(*store, std::string(GameDefines::LocalFlag) + std::to_string(s)) ==
                          std::optional<std::string>("1");
            EXPECT_EQ(counted, marked) << "stage " << s << ": win count and mark disagree";
            if (counted) {
                // Wins must have no gaps: with stages 1, 2 and 4 stored, won is still 2 at stage
                // 4, where 3 is expected.
                EXPECT_EQ(won, s - 1) << "stage " << s << " won before stage " << s - 1;
                won = s;
            }
        }
        EXPECT_GE(won, acknowledged) << "a finished battle end was lost";
        // The kill may fall between the save and the message about it. After acknowledging 7, the
        // store may hold 7 or 8 wins, no more.
        EXPECT_LE(won, acknowledged + 1);
        // Three wins must leave stage "4" and money "300"; no win leaves "1" and "0".
        EXPECT_EQ(Text(*store, std::string(GameDefines::Stage)), std::to_string(won + 1));
        EXPECT_EQ(Text(*store, std::string(GameDefines::Money)), std::to_string(100 * won));
        if (won > 0) {
            // The default of -1 makes a missing key fail, since won is at least 1 here.
            EXPECT_EQ(store->GetInt(std::string(GameDefines::FinishSceneID), -1), won);
        }
        checked += acknowledged;
        // Keeps the test short on a slow (sanitised) build; rounds already run still count.
        if (std::chrono::steady_clock::now() - start > std::chrono::seconds(10)) {
            break;
        }
    }
    EXPECT_GT(checked, 0) << "no battle end was ever finished; the test proved nothing";
}

} // namespace
