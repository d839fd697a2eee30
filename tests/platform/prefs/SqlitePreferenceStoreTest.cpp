#include "platform/prefs/SqlitePreferenceStore.h"

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "TempFolder.h"
#include "platform/log/Log.h"

namespace fs = std::filesystem;

using platform::LogCapture;
using platform::LogLevel;
using platform::PreferenceKind;
using platform::SqlitePreferenceStore;

namespace {

std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// Runs SQL on a file through a plain connection, as a foreign program would.
void RawExec(const fs::path& path, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK)
        << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

std::string RawQuery(const fs::path& path, const std::string& sql) {
    sqlite3* db = nullptr;
    std::string result;
    if (sqlite3_open(path.c_str(), &db) == SQLITE_OK) {
        sqlite3_exec(
            db, sql.c_str(),
            [](void* out, int, char** values, char**) {
                *static_cast<std::string*>(out) += values[0] ? values[0] : "NULL";
                return 0;
            },
            &result, nullptr);
    }
    sqlite3_close(db);
    return result;
}

bool AllDigits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// Files in the folder named "<file>.damaged-yyyyMMdd-HHmmss", optionally with "-n" after.
std::vector<fs::path> DamagedCopies(const fs::path& file) {
    const std::string prefix = file.filename().string() + ".damaged-";
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(file.parent_path())) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(prefix, 0) != 0) {
            continue;
        }
        std::string_view rest = std::string_view(name).substr(prefix.size());
        if (rest.size() < 15 || !AllDigits(rest.substr(0, 8)) || rest[8] != '-' ||
            !AllDigits(rest.substr(9, 6))) {
            continue;
        }
        rest.remove_prefix(15);
        if (rest.empty() || (rest[0] == '-' && AllDigits(rest.substr(1)))) {
            found.push_back(entry.path());
        }
    }
    return found;
}

class SqlitePreferenceStoreTest : public testing::Test {
protected:
    fs::path File() const { return mTemp.Path() / "prefs.sqlite"; }

    platform::test::TempFolder mTemp;
};

TEST_F(SqlitePreferenceStoreTest, OpenCreatesFolderAndAWalStore) {
    const fs::path path = mTemp.Path() / "a" / "b" / "prefs.sqlite";
    {
        LogCapture log;
        auto store = SqlitePreferenceStore::Open(path);
        ASSERT_NE(store, nullptr);
        EXPECT_EQ(store->Path(), path);
        EXPECT_TRUE(store->SetInt("stage", 3));
        EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    }
    EXPECT_TRUE(fs::is_regular_file(path));
    EXPECT_EQ(RawQuery(path, "PRAGMA journal_mode"), "wal");
    EXPECT_EQ(RawQuery(path, "SELECT kind || ':' || value FROM prefs WHERE key = 'stage'"), "2:3");
    // Closing folds the WAL back into the file, so a copied save is one file.
    EXPECT_FALSE(fs::exists(path.string() + "-wal"));
}

TEST_F(SqlitePreferenceStoreTest, OpenFailsWithoutDamageWhenTheFolderCannotBeMade) {
    WriteBytes(mTemp.Path() / "file", "not a folder");
    LogCapture log;
    EXPECT_EQ(SqlitePreferenceStore::Open(mTemp.Path() / "file" / "prefs.sqlite"), nullptr);
    EXPECT_TRUE(log.Contains("cannot create its folder"));
    EXPECT_EQ(ReadBytes(mTemp.Path() / "file"), "not a folder");
}

TEST_F(SqlitePreferenceStoreTest, SecondOpenWhileHeldFailsAndLeavesTheFileAlone) {
    auto first = SqlitePreferenceStore::Open(File());
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(first->SetString("money", "100"));
    {
        LogCapture log;
        EXPECT_EQ(SqlitePreferenceStore::Open(File()), nullptr);
        EXPECT_TRUE(log.Contains("another running game holds it"));
        EXPECT_FALSE(log.Contains("damaged"));
    }
    EXPECT_TRUE(DamagedCopies(File()).empty());
    EXPECT_TRUE(first->SetString("money", "200"));
    first.reset();

    auto second = SqlitePreferenceStore::Open(File());
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->GetString("money"), "200");
}

struct DamageCase {
    const char* name;
    std::function<void(const fs::path&)> damage;
};

void CorruptTablePage(const fs::path& path) {
    {
        auto store = SqlitePreferenceStore::Open(path);
        ASSERT_NE(store, nullptr);
        for (int i = 0; i < 500; ++i) {
            ASSERT_TRUE(store->SetString("key" + std::to_string(i), std::string(200, 'v')));
        }
    }
    std::string bytes = ReadBytes(path);
    ASSERT_GT(bytes.size(), 3 * 4096u);
    const size_t pageSize =
        (static_cast<unsigned char>(bytes[16]) << 8) | static_cast<unsigned char>(bytes[17]);
    // Page 2 is the table's root; garbage there breaks the tree.
    std::fill(bytes.begin() + static_cast<long>(pageSize),
              bytes.begin() + static_cast<long>(2 * pageSize), '\xA5');
    WriteBytes(path, bytes);
}

const DamageCase DamageCases[] = {
    {"TextFile",
     [](const fs::path& p) { WriteBytes(p, std::string(300, '#') + " castle save? no"); }},
    {"TruncatedDatabase",
     [](const fs::path& p) { WriteBytes(p, std::string("SQLite format 3\0", 16) + "\x10"); }},
    {"OtherProgramsDatabase",
     [](const fs::path& p) { RawExec(p, "CREATE TABLE scores (name TEXT, points INTEGER)"); }},
    {"PrefsTableWithOtherColumns",
     [](const fs::path& p) {
         RawExec(p, "CREATE TABLE prefs (key TEXT PRIMARY KEY, value TEXT)");
     }},
    {"LaterSchemaVersion",
     [](const fs::path& p) {
         { SqlitePreferenceStore::Open(p); }
         RawExec(p, "PRAGMA user_version = 2");
     }},
    {"CorruptTablePage", CorruptTablePage},
    {"GarbageWithGarbageWal",
     [](const fs::path& p) {
         WriteBytes(p, std::string(5000, 'Z'));
         WriteBytes(p.string() + "-wal", std::string(700, 'W'));
     }},
    {"FolderInItsPlace", [](const fs::path& p) { fs::create_directory(p); }},
};

class SqliteDamagedStoreTest : public SqlitePreferenceStoreTest,
                               public testing::WithParamInterface<DamageCase> {};

TEST_P(SqliteDamagedStoreTest, IsReportedMovedAsideAndReplacedByAnEmptyStore) {
    GetParam().damage(File());
    ASSERT_FALSE(HasFatalFailure());
    const bool folder = fs::is_directory(File());
    const std::string before = folder ? "" : ReadBytes(File());
    const fs::path wal = File().string() + "-wal";
    const std::string walBefore = fs::exists(wal) ? ReadBytes(wal) : "";

    {
        LogCapture log;
        auto store = SqlitePreferenceStore::Open(File());
        ASSERT_NE(store, nullptr);
        EXPECT_TRUE(log.Contains("is damaged"));
        EXPECT_TRUE(log.Contains(File().string()));
        EXPECT_GE(log.Count(LogLevel::Error), 1u);
        EXPECT_FALSE(store->HasKey("key1"));
        EXPECT_TRUE(store->SetString("money", "5"));
    }

    const std::vector<fs::path> copies = DamagedCopies(File());
    ASSERT_EQ(copies.size(), 1u);
    if (folder) {
        EXPECT_TRUE(fs::is_directory(copies[0]));
    } else {
        EXPECT_EQ(ReadBytes(copies[0]), before); // kept byte for byte
    }
    if (!walBefore.empty()) {
        EXPECT_EQ(ReadBytes(copies[0].string() + "-wal"), walBefore);
    }

    // The new store is a sound one: reopening reports nothing and keeps what was written.
    LogCapture log;
    auto store = SqlitePreferenceStore::Open(File());
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    EXPECT_EQ(store->GetString("money"), "5");
    EXPECT_EQ(DamagedCopies(File()).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Damage, SqliteDamagedStoreTest, testing::ValuesIn(DamageCases),
                         [](const testing::TestParamInfo<DamageCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(SqlitePreferenceStoreTest, DamagedTwiceInOneSecondKeepsBothCopies) {
    for (const char* content : {"first damaged content", "second damaged content"}) {
        WriteBytes(File(), std::string(200, '!') + content);
        ASSERT_NE(SqlitePreferenceStore::Open(File()), nullptr);
    }
    const std::vector<fs::path> copies = DamagedCopies(File());
    ASSERT_EQ(copies.size(), 2u);
    const std::string a = ReadBytes(copies[0]);
    const std::string b = ReadBytes(copies[1]);
    EXPECT_NE(a, b);
    EXPECT_TRUE(a.find("first") != std::string::npos || b.find("first") != std::string::npos);
}

TEST_F(SqlitePreferenceStoreTest, UnreadableRowIsReportedAndSkippedNotTheWholeStore) {
    {
        auto store = SqlitePreferenceStore::Open(File());
        ASSERT_NE(store, nullptr);
        ASSERT_TRUE(store->SetInt("diamond", 7));
    }
    RawExec(File(), "INSERT INTO prefs VALUES ('textAsInt', 2, 'abc'), ('badKind', 9, 1), "
                    "('tooBig', 2, 5000000000)");

    LogCapture log;
    auto store = SqlitePreferenceStore::Open(File());
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 3u);
    EXPECT_TRUE(log.Contains("\"textAsInt\""));
    EXPECT_TRUE(DamagedCopies(File()).empty());
    EXPECT_EQ(store->GetInt("diamond"), 7);
    EXPECT_EQ(store->Kind("textAsInt"), PreferenceKind::None);
    EXPECT_EQ(store->GetInt("tooBig", -1), -1);

    EXPECT_TRUE(store->SetInt("textAsInt", 3));
    store.reset();
    store = SqlitePreferenceStore::Open(File());
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->GetInt("textAsInt"), 3);
}

TEST_F(SqlitePreferenceStoreTest, ReadOnlyFileIsRefusedNotMovedAside) {
    if (geteuid() == 0) {
        GTEST_SKIP() << "root writes read-only files";
    }
    { ASSERT_NE(SqlitePreferenceStore::Open(File()), nullptr); }
    fs::permissions(File(), fs::perms::owner_read);
    LogCapture log;
    EXPECT_EQ(SqlitePreferenceStore::Open(File()), nullptr);
    EXPECT_TRUE(log.Contains("cannot be opened"));
    EXPECT_TRUE(DamagedCopies(File()).empty());
    fs::permissions(File(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(SqlitePreferenceStoreTest, UnreadableFileIsMovedAsideIntact) {
    if (geteuid() == 0) {
        GTEST_SKIP() << "root reads unreadable files";
    }
    {
        auto store = SqlitePreferenceStore::Open(File());
        ASSERT_NE(store, nullptr);
        ASSERT_TRUE(store->SetInt("money", 9));
    }
    fs::permissions(File(), fs::perms::none);
    LogCapture log;
    auto store = SqlitePreferenceStore::Open(File());
    ASSERT_NE(store, nullptr);
    EXPECT_TRUE(log.Contains("is damaged"));
    EXPECT_FALSE(store->HasKey("money"));
    const std::vector<fs::path> copies = DamagedCopies(File());
    ASSERT_EQ(copies.size(), 1u);
    fs::permissions(copies[0], fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(RawQuery(copies[0], "SELECT value FROM prefs WHERE key = 'money'"), "9");
}

// Runs body in a child process and expects it to exit with 0; the child reports what went wrong
// on stderr. Keeps process-wide changes (resource limits, signals) away from the test runner.
void InChild(const std::function<int()>& body) {
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        _exit(body());
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status)) << "child ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0) << "see the child's message above";
}

int Fail(const char* what) {
    fprintf(stderr, "child: %s\n", what);
    return 1;
}

TEST_F(SqlitePreferenceStoreTest, FailedWriteReturnsFalseIsLoggedAndChangesNothing) {
    const fs::path path = File();
    InChild([&] {
        auto store = SqlitePreferenceStore::Open(path);
        if (!store || !store->SetString("keep", "old")) {
            return Fail("cannot set up the store");
        }
        // A file-size limit makes the WAL append fail the way a full disk does.
        signal(SIGXFSZ, SIG_IGN);
        rlimit saved{};
        getrlimit(RLIMIT_FSIZE, &saved);
        rlimit small = saved;
        small.rlim_cur = 64 * 1024;
        setrlimit(RLIMIT_FSIZE, &small);
        {
            LogCapture log;
            if (store->SetString("keep", std::string(1 << 20, 'n'))) {
                return Fail("oversized write reported success");
            }
            if (store->SetString("fresh", std::string(1 << 20, 'n'))) {
                return Fail("oversized new key reported success");
            }
            if (!log.Contains("cannot write \"keep\"") || log.Count(LogLevel::Error) != 2) {
                return Fail("write failure not logged");
            }
        }
        if (store->GetString("keep") != "old" || store->HasKey("fresh")) {
            return Fail("failed write changed what reads see");
        }
        setrlimit(RLIMIT_FSIZE, &saved);
        if (!store->SetString("after", "ok")) {
            return Fail("store unusable after a failed write");
        }
        store.reset();
        store = SqlitePreferenceStore::Open(path);
        if (!store || store->GetString("keep") != "old" || store->HasKey("fresh") ||
            store->GetString("after") != "ok") {
            return Fail("reopened store differs from what was acknowledged");
        }
        return 0;
    });
}

// What the crash-test writer stores under its index: the three kinds in turn.
std::string CrashKey(int round, int i) {
    return "r" + std::to_string(round) + "k" + std::to_string(i);
}

bool WriteCrashValue(SqlitePreferenceStore& store, int round, int i) {
    const std::string key = CrashKey(round, i);
    switch (i % 3) {
    case 0:
        return store.SetString(key, "value " + std::to_string(round) + "/" + std::to_string(i));
    case 1:
        return store.SetInt(key, round * 1000000 + i);
    default:
        return store.SetFloat(key, static_cast<float>(i) + 0.25f);
    }
}

bool CrashValueKept(const SqlitePreferenceStore& store, int round, int i) {
    const std::string key = CrashKey(round, i);
    switch (i % 3) {
    case 0:
        return store.GetString(key, "<lost>") ==
               "value " + std::to_string(round) + "/" + std::to_string(i);
    case 1:
        return store.GetInt(key, -1) == round * 1000000 + i;
    default:
        return store.GetFloat(key, -1.0f) == static_cast<float>(i) + 0.25f;
    }
}

TEST_F(SqlitePreferenceStoreTest, AcknowledgedWritesSurviveSigkillAtRandomMoments) {
    const fs::path path = File();
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    // Most kills land while the child is writing; one round in five kills it at any moment from
    // its start, so some land while it opens the store and recovers the previous round's WAL.
    std::uniform_int_distribution<int> writingUs(0, 10000);
    std::uniform_int_distribution<int> anyMomentUs(0, 40000);
    std::bernoulli_distribution anyMoment(0.2);
    constexpr int Opened = -1;

    constexpr int Rounds = 50;
    std::vector<int> acknowledged(Rounds, -1);
    const auto start = std::chrono::steady_clock::now();
    for (int round = 0; round < Rounds; ++round) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(fds[0]);
            auto store = SqlitePreferenceStore::Open(path);
            if (!store || write(fds[1], &Opened, sizeof Opened) != sizeof Opened) {
                _exit(2);
            }
            for (int i = 0; i < 10000000; ++i) {
                if (!WriteCrashValue(*store, round, i)) {
                    _exit(3);
                }
                if (write(fds[1], &i, sizeof i) != sizeof i) {
                    _exit(4);
                }
            }
            _exit(0);
        }
        close(fds[1]);
        bool opened = true;
        if (anyMoment(random)) {
            std::this_thread::sleep_for(std::chrono::microseconds(anyMomentUs(random)));
        } else {
            pollfd ready{fds[0], POLLIN, 0};
            int marker = 0;
            opened = poll(&ready, 1, 10000) == 1 &&
                     read(fds[0], &marker, sizeof marker) == sizeof marker && marker == Opened;
            std::this_thread::sleep_for(std::chrono::microseconds(writingUs(random)));
        }
        kill(pid, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFSIGNALED(status)) << "writer exited with " << WEXITSTATUS(status);
        ASSERT_TRUE(opened) << "writer of round " << round << " never opened the store";
        int index = 0;
        while (read(fds[0], &index, sizeof index) == sizeof index) {
            acknowledged[static_cast<size_t>(round)] = index;
        }
        close(fds[0]);
        // Keeps the test short on a slow (sanitised) build; rounds already run still count.
        if (std::chrono::steady_clock::now() - start > std::chrono::seconds(8)) {
            break;
        }
    }

    int total = 0;
    int lost = 0;
    {
        LogCapture log;
        auto store = SqlitePreferenceStore::Open(path);
        ASSERT_NE(store, nullptr);
        EXPECT_EQ(log.Count(LogLevel::Error), 0u);
        for (int round = 0; round < Rounds; ++round) {
            for (int i = 0; i <= acknowledged[static_cast<size_t>(round)]; ++i) {
                ++total;
                if (!CrashValueKept(*store, round, i) && ++lost <= 5) {
                    ADD_FAILURE() << "acknowledged " << CrashKey(round, i) << " was lost";
                }
            }
        }
    }
    EXPECT_EQ(lost, 0) << "of " << total << " acknowledged writes";
    EXPECT_GT(total, 0) << "no write was ever acknowledged; the test proved nothing";
    EXPECT_TRUE(DamagedCopies(path).empty());
    EXPECT_EQ(RawQuery(path, "PRAGMA integrity_check"), "ok");
}

TEST(SqlitePreferenceStoreFolder, DefaultFolderFollowsTheBaseDirectoryRules) {
    struct Case {
        const char* xdg;
        const char* home;
        const char* expected;
    };
    const Case cases[] = {
        {"/data", "/home/p", "/data/castle-defence"},
        {nullptr, "/home/p", "/home/p/.local/share/castle-defence"},
        {"", "/home/p", "/home/p/.local/share/castle-defence"},
        {"relative/data", "/home/p", "/home/p/.local/share/castle-defence"},
        {"/data", nullptr, "/data/castle-defence"},
        {nullptr, nullptr, ""},
        {nullptr, "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SqlitePreferenceStore::DefaultFolderFor(c.xdg, c.home), fs::path(c.expected))
            << (c.xdg ? c.xdg : "(unset)") << ", " << (c.home ? c.home : "(unset)");
    }
}

TEST(SqlitePreferenceStoreFolder, DefaultFolderReadsTheEnvironment) {
    const char* old = std::getenv("XDG_DATA_HOME");
    const std::string saved = old ? old : "";
    setenv("XDG_DATA_HOME", "/somewhere/data", 1);
    EXPECT_EQ(SqlitePreferenceStore::DefaultFolder(), fs::path("/somewhere/data/castle-defence"));
    if (old) {
        setenv("XDG_DATA_HOME", saved.c_str(), 1);
    } else {
        unsetenv("XDG_DATA_HOME");
    }
    EXPECT_EQ(std::string(SqlitePreferenceStore::FileName), "prefs.sqlite");
}

} // namespace
