/*
 * Tests what is particular to the SQLite store: its file on disk, who may open it, and what
 * survives failures. Stores are prepared through the class itself, through raw bytes or through a
 * plain SQLite connection, then opened again and judged by their return values, the captured log
 * and the files left in the folder. Tests that change limits, user or signals, or that kill a
 * writer, do so in forked children and read the result from the exit status or a pipe. A store
 * holds its file while open, so it has to be closed before a raw connection or a second store uses
 * the path.
 */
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
#include <grp.h>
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

// A file that cannot be opened reads as an empty string, so a caller that needs to tell missing
// from empty has to check for existence itself.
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
    // A failed ASSERT leaves only this helper, not the test that called it; callers that must stop
    // check HasFatalFailure.
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK)
        << (error ? error : "");
    // The message is allocated by SQLite and must go back through its own free function; null is
    // accepted when there was no error.
    sqlite3_free(error);
    sqlite3_close(db);
}

// Joins the first column of all rows without a separator, with "NULL" for a null value. A failed
// open or query is not reported but gives an empty or shorter string, which the comparison in the
// test then rejects.
std::string RawQuery(const fs::path& path, const std::string& sql) {
    sqlite3* db = nullptr;
    std::string result;
    if (sqlite3_open(path.c_str(), &db) == SQLITE_OK) {
        sqlite3_exec(
            db, sql.c_str(),
            [](void* out, int, char** values, char**) {
                *static_cast<std::string*>(out) += values[0] ? values[0] : "NULL";
                // Any other value would make sqlite3_exec stop after this row.
                return 0;
            },
            &result, nullptr);
    }
    // Also reached when the open failed, because SQLite normally hands out a handle even then, and
    // it has to be released.
    sqlite3_close(db);
    return result;
}

// Empty text does not count as digits, so a name ending in a bare "-" is not taken for a numbered
// copy.
bool AllDigits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// Files in the folder named "<file>.damaged-yyyyMMdd-HHmmss", optionally with "-n" after.
std::vector<fs::path> DamagedCopies(const fs::path& file) {
    // For "prefs.sqlite.damaged-20240310-120000-2" the rest after the prefix is
    // "20240310-120000-2": 8 digits, a hyphen, 6 digits, then "-2". A WAL moved along with its
    // copy ends in "-wal", which is not a number, so it is not counted as a copy of its own.
    const std::string prefix = file.filename().string() + ".damaged-";
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(file.parent_path())) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(prefix, 0) != 0) {
            continue;
        }
        std::string_view rest = std::string_view(name).substr(prefix.size());
        // The length is tested first, since the index and the second substr below need at least 15
        // characters.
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
    // The journal mode is recorded in the database file, so a fresh connection sees what the store
    // chose. The store has been closed by the end of the block above.
    EXPECT_EQ(RawQuery(path, "PRAGMA journal_mode"), "wal");
    // The row is read as kind and value in one string: 2 is the kind stored for an int, 3 the
    // value.
    EXPECT_EQ(RawQuery(path, "SELECT kind || ':' || value FROM prefs WHERE key = 'stage'"), "2:3");
    // Closing folds the WAL back into the file, so a copied save is one file.
    EXPECT_FALSE(fs::exists(path.string() + "-wal"));
}

// A regular file stands where the parent folder should be. That stops even root, so the test needs
// no change of user.
TEST_F(SqlitePreferenceStoreTest, OpenFailsWithoutDamageWhenTheFolderCannotBeMade) {
    WriteBytes(mTemp.Path() / "file", "not a folder");
    LogCapture log;
    EXPECT_EQ(SqlitePreferenceStore::Open(mTemp.Path() / "file" / "prefs.sqlite"), nullptr);
    EXPECT_TRUE(log.Contains("cannot create its folder"));
    EXPECT_EQ(ReadBytes(mTemp.Path() / "file"), "not a folder");
}

// Both stores live in one process here, so the hold must work between two objects as well as
// between two processes.
TEST_F(SqlitePreferenceStoreTest, SecondOpenWhileHeldFailsAndLeavesTheFileAlone) {
    auto first = SqlitePreferenceStore::Open(File());
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(first->SetString("money", "100"));
    {
        LogCapture log;
        EXPECT_EQ(SqlitePreferenceStore::Open(File()), nullptr);
        EXPECT_TRUE(log.Contains("another running game holds it"));
        // Taking a held store for a damaged one would move the file away from under the store that
        // is using it.
        EXPECT_FALSE(log.Contains("damaged"));
    }
    EXPECT_TRUE(DamagedCopies(File()).empty());
    EXPECT_TRUE(first->SetString("money", "200"));
    first.reset();

    auto second = SqlitePreferenceStore::Open(File());
    ASSERT_NE(second, nullptr);
    // The value written after the refused open is there, so the refusal did not disturb the
    // holder.
    EXPECT_EQ(second->GetString("money"), "200");
}

struct DamageCase {
    const char* name;
    std::function<void(const fs::path&)> damage;
};

// Builds a real store and overwrites one page in the middle of it. The first page with the
// database header stays intact, so the file still looks like a database from its start.
void CorruptTablePage(const fs::path& path) {
    {
        auto store = SqlitePreferenceStore::Open(path);
        ASSERT_NE(store, nullptr);
        // 500 values of 200 bytes are about 100 KB, well over the three pages required below, so
        // the table is a tree of several pages. The block closes the store, which folds the WAL
        // into the file before its bytes are read.
        for (int i = 0; i < 500; ++i) {
            ASSERT_TRUE(store->SetString("key" + std::to_string(i), std::string(200, 'v')));
        }
    }
    std::string bytes = ReadBytes(path);
    ASSERT_GT(bytes.size(), 3 * 4096u);
    // The SQLite header keeps the page size at offset 16 as two bytes, high byte first: 0x10 0x00
    // gives 16 * 256 + 0 = 4096. Without the casts a byte above 127 would be sign-extended where
    // char is signed. Pages count from 1, so page 2 covers bytes 4096 to 8191.
    const size_t pageSize =
        (static_cast<unsigned char>(bytes[16]) << 8) | static_cast<unsigned char>(bytes[17]);
    // Page 2 is the table's root; garbage there breaks the tree.
    std::fill(bytes.begin() + static_cast<long>(pageSize),
              bytes.begin() + static_cast<long>(2 * pageSize), '\xA5');
    WriteBytes(path, bytes);
}

// Damage here means anything at the path that cannot serve as this store, including sound
// databases with another layout. The explicit length of 16 in the truncated case keeps the zero
// byte that ends SQLite's header string.
const DamageCase DamageCases[] = {
    {"TextFile",
     [](const fs::path& p) { WriteBytes(p, std::string(300, '#') + " castle save? no"); }},
    {"TruncatedDatabase",
     [](const fs::path& p) { WriteBytes(p, std::string("SQLite format 3\0", 16) + "\x10"); }},
    {"OtherProgramsDatabase",
     [](const fs::path& p) { RawExec(p, "CREATE TABLE scores (name TEXT, points INTEGER)"); }},
    {"PrefsTableWithOtherColumns",
     [](const fs::path& p) {
         // A table of the right name that lacks the kind column.
         RawExec(p, "CREATE TABLE prefs (key TEXT PRIMARY KEY, value TEXT)");
     }},
    {"LaterSchemaVersion",
     [](const fs::path& p) {
         { SqlitePreferenceStore::Open(p); }
         // The store is opened and closed just before, so that the file is valid except for the
         // version number and nobody holds it when the raw connection writes.
         RawExec(p, "PRAGMA user_version = 2");
     }},
    {"CorruptTablePage", CorruptTablePage},
    {"GarbageWithGarbageWal",
     [](const fs::path& p) {
         WriteBytes(p, std::string(5000, 'Z'));
         // This WAL belongs to the bad file. Left in place, it would lie beside the new database
         // under the name SQLite expects for that one's WAL.
         WriteBytes(p.string() + "-wal", std::string(700, 'W'));
     }},
    {"FolderInItsPlace", [](const fs::path& p) { fs::create_directory(p); }},
};

class SqliteDamagedStoreTest : public SqlitePreferenceStoreTest,
                               public testing::WithParamInterface<DamageCase> {};

// For each kind of damage, opening must succeed with a new empty store, report the damage, and
// keep the old content under another name. A second open then shows that the replacement is not
// taken for damaged itself.
TEST_P(SqliteDamagedStoreTest, IsReportedMovedAsideAndReplacedByAnEmptyStore) {
    GetParam().damage(File());
    // The damage functions assert inside helpers, which ends only the helper; without this check
    // the test would go on with a half-prepared file.
    ASSERT_FALSE(HasFatalFailure());
    const bool folder = fs::is_directory(File());
    const std::string before = folder ? "" : ReadBytes(File());
    const fs::path wal = File().string() + "-wal";
    // Empty unless the damage function left a WAL, and the comparison further down is skipped in
    // that case.
    const std::string walBefore = fs::exists(wal) ? ReadBytes(wal) : "";

    {
        LogCapture log;
        auto store = SqlitePreferenceStore::Open(File());
        ASSERT_NE(store, nullptr);
        EXPECT_TRUE(log.Contains("is damaged"));
        EXPECT_TRUE(log.Contains(File().string()));
        EXPECT_GE(log.Count(LogLevel::Error), 1u);
        // CorruptTablePage had written this key, so finding it would mean that the damaged content
        // is still in use.
        EXPECT_FALSE(store->HasKey("key1"));
        EXPECT_TRUE(store->SetString("money", "5"));
    }

    const std::vector<fs::path> copies = DamagedCopies(File());
    // Exactly one copy: none would mean the old content was lost, two that one open moved files
    // twice.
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
    // Still the single copy from the first open.
    EXPECT_EQ(DamagedCopies(File()).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Damage, SqliteDamagedStoreTest, testing::ValuesIn(DamageCases),
                         [](const testing::TestParamInfo<DamageCase>& info) {
                             return std::string(info.param.name);
                         });

// Both opens normally fall within one second and so get the same time in the name; the second copy
// then needs its "-n" suffix, or it would replace the first. The test also holds if the clock
// ticks over in between.
TEST_F(SqlitePreferenceStoreTest, DamagedTwiceInOneSecondKeepsBothCopies) {
    for (const char* content : {"first damaged content", "second damaged content"}) {
        WriteBytes(File(), std::string(200, '!') + content);
        // The returned store is a temporary and closes at the end of the statement, so the next
        // round can overwrite the new file with garbage again.
        ASSERT_NE(SqlitePreferenceStore::Open(File()), nullptr);
    }
    const std::vector<fs::path> copies = DamagedCopies(File());
    ASSERT_EQ(copies.size(), 2u);
    const std::string a = ReadBytes(copies[0]);
    const std::string b = ReadBytes(copies[1]);
    EXPECT_NE(a, b);
    // A folder is listed in no fixed order, so either copy may be the first one. Together with the
    // inequality above, this shows that the older content was not overwritten.
    EXPECT_TRUE(a.find("first") != std::string::npos || b.find("first") != std::string::npos);
}

TEST_F(SqlitePreferenceStoreTest, UnreadableRowIsReportedAndSkippedNotTheWholeStore) {
    {
        auto store = SqlitePreferenceStore::Open(File());
        ASSERT_NE(store, nullptr);
        ASSERT_TRUE(store->SetInt("diamond", 7));
    }
    // Three rows that each break a rule: an int whose value is text, a kind that does not exist,
    // and an int of 5000000000, beyond the 32-bit maximum of 2147483647.
    RawExec(File(), "INSERT INTO prefs VALUES ('textAsInt', 2, 'abc'), ('badKind', 9, 1), "
                    "('tooBig', 2, 5000000000)");

    LogCapture log;
    auto store = SqlitePreferenceStore::Open(File());
    ASSERT_NE(store, nullptr);
    // One error for each bad row and none for the store as a whole.
    EXPECT_EQ(log.Count(LogLevel::Error), 3u);
    EXPECT_TRUE(log.Contains("\"textAsInt\""));
    EXPECT_TRUE(DamagedCopies(File()).empty());
    EXPECT_EQ(store->GetInt("diamond"), 7);
    EXPECT_EQ(store->Kind("textAsInt"), PreferenceKind::None);
    // The number must not be cut down to 32 bits; the key counts as unset and the default comes
    // back.
    EXPECT_EQ(store->GetInt("tooBig", -1), -1);

    // The key already had a bad row in the file; the new value has to win over it, also after the
    // reopen.
    EXPECT_TRUE(store->SetInt("textAsInt", 3));
    store.reset();
    store = SqlitePreferenceStore::Open(File());
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->GetInt("textAsInt"), 3);
}

// Runs body in a child process and expects it to exit with 0; the child reports what went wrong
// on stderr. Keeps process-wide changes (resource limits, signals) away from the test runner.
void InChild(const std::function<int()>& body) {
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // _exit skips exit handlers and the flushing of output buffers copied from the parent,
        // which would otherwise print the runner's pending output twice. The body has returned by
        // then, so its own objects are already destroyed.
        _exit(body());
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    // A child that crashed has no exit status, so the signal is reported instead.
    ASSERT_TRUE(WIFEXITED(status)) << "child ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0) << "see the child's message above";
}

// Returns 1 so that a body can write "return Fail(...)" and end the child with a failing status.
// stderr is unbuffered, so the message gets out although _exit flushes nothing.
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
        // 64 KiB is far below the 1 MiB values written next, so they cannot fit. Only the soft
        // limit is lowered, because an unprivileged process may raise that again up to the hard
        // limit.
        small.rlim_cur = 64 * 1024;
        setrlimit(RLIMIT_FSIZE, &small);
        {
            LogCapture log;
            if (store->SetString("keep", std::string(1 << 20, 'n'))) {
                return Fail("oversized write reported success");
            }
            // The first failure hits an existing key and the second a new one: the old value must
            // stay in one case, and no key may appear in the other.
            if (store->SetString("fresh", std::string(1 << 20, 'n'))) {
                return Fail("oversized new key reported success");
            }
            // One error for each failed write, and the message names the key.
            if (!log.Contains("cannot write \"keep\"") || log.Count(LogLevel::Error) != 2) {
                return Fail("write failure not logged");
            }
        }
        // Asked of the live object, so a value that was put in memory before the failed write and
        // left there would show here.
        if (store->GetString("keep") != "old" || store->HasKey("fresh")) {
            return Fail("failed write changed what reads see");
        }
        // With room again, the same object must accept writes without being reopened.
        setrlimit(RLIMIT_FSIZE, &saved);
        if (!store->SetString("after", "ok")) {
            return Fail("store unusable after a failed write");
        }
        store.reset();
        store = SqlitePreferenceStore::Open(path);
        // After the reopen the file must agree with the return values: the two refused writes are
        // absent, the two accepted ones present.
        if (!store || store->GetString("keep") != "old" || store->HasKey("fresh") ||
            store->GetString("after") != "ok") {
            return Fail("reopened store differs from what was acknowledged");
        }
        return 0;
    });
}

constexpr uid_t NobodyId = 65534;

// Becomes the unprivileged user nobody when running as root (CI does, and root ignores file
// permissions); an unprivileged runner stays itself. For use in a child process only.
bool BecomeUnprivileged() {
    if (geteuid() != 0) {
        return true;
    }
    // The order matters: dropping the groups and changing the group id need root, which setuid
    // gives up for good. Doing setuid first would make the other two calls fail.
    return setgroups(0, nullptr) == 0 && setgid(NobodyId) == 0 && setuid(NobodyId) == 0 &&
           geteuid() == NobodyId;
}

// Gives a path to the user the unprivileged child runs as.
void GiveToChildUser(const fs::path& path) {
    // An unprivileged runner and its child are the same user, who already owns the path.
    if (geteuid() == 0) {
        ASSERT_EQ(chown(path.c_str(), NobodyId, NobodyId), 0) << path;
    }
}

struct ForbiddenCase {
    const char* name;
    // Makes the store at the path one that the child user may not use; runs as the runner.
    std::function<void(const fs::path& folder, const fs::path& file)> forbid;
    // Text that the log must contain when the open is refused.
    const char* reason;
};

const ForbiddenCase ForbiddenCases[] = {
    {"UnreadableFile",
     [](const fs::path& folder, const fs::path& file) {
         // The folder goes to the child's user as well, so the mode of the file is the only thing
         // in the way.
         GiveToChildUser(folder);
         GiveToChildUser(file);
         fs::permissions(file, fs::perms::none);
     },
     "permission denied"},
    {"ReadOnlyFile",
     [](const fs::path& folder, const fs::path& file) {
         GiveToChildUser(folder);
         GiveToChildUser(file);
         // Reading would work, but the store needs to write too, so it must refuse to open instead
         // of failing at the first write.
         fs::permissions(file, fs::perms::owner_read);
     },
     "permission denied"},
    {"AnotherUsersFile", [](const fs::path& folder, const fs::path&) { GiveToChildUser(folder); },
     "permission denied"},
    {"ReadOnlyFolder",
     [](const fs::path& folder, const fs::path& file) {
         // When the runner is root, the folder stays root's with mode 0755: the child may use the
         // file itself but cannot create the WAL files SQLite needs beside it.
         GiveToChildUser(file);
         fs::permissions(folder, fs::perms::owner_all | fs::perms::group_read |
                                     fs::perms::group_exec | fs::perms::others_read |
                                     fs::perms::others_exec);
     },
     "cannot be opened"},
};

class SqliteForbiddenStoreTest : public SqlitePreferenceStoreTest,
                                 public testing::WithParamInterface<ForbiddenCase> {};

// A sound store that this user may not use is left exactly where it is: moving it aside would
// start the player on a new profile and hide the real one.
TEST_P(SqliteForbiddenStoreTest, IsRefusedWithTheReasonAndLeftAlone) {
    const fs::path folder = mTemp.Path() / "saves";
    const fs::path path = folder / "prefs.sqlite";
    {
        auto store = SqlitePreferenceStore::Open(path);
        ASSERT_NE(store, nullptr);
        ASSERT_TRUE(store->SetInt("money", 9));
    }
    if (geteuid() == 0) {
        // The child has to pass through this folder to reach the store. Execute permission alone
        // allows that without letting others list it.
        fs::permissions(mTemp.Path(), fs::perms::owner_all | fs::perms::others_exec);
    }
    // Read before the permissions change, since afterwards the runner itself may be shut out.
    const std::string before = ReadBytes(path);
    GetParam().forbid(folder, path);
    // Changing the owner asserts inside a helper, so a failure there has to be picked up here.
    ASSERT_FALSE(HasFatalFailure());
    const std::string reason = GetParam().reason;
    InChild([&] {
        if (!BecomeUnprivileged()) {
            return Fail("cannot become nobody");
        }
        LogCapture log;
        // The child only reports through its exit status; the state of the files is checked by the
        // parent once it has ended.
        if (SqlitePreferenceStore::Open(path) != nullptr) {
            return Fail("a store it may not use was opened");
        }
        if (!log.Contains(reason) || log.Contains("damaged")) {
            return Fail("refusal not reported with its reason, or reported as damage");
        }
        return 0;
    });
    // Gives the runner access again, which the checks below need for reading the file and opening
    // it with SQLite.
    fs::permissions(folder, fs::perms::owner_all);
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_TRUE(DamagedCopies(path).empty());
    EXPECT_EQ(ReadBytes(path), before);
    EXPECT_EQ(RawQuery(path, "SELECT value FROM prefs WHERE key = 'money'"), "9");
}

INSTANTIATE_TEST_SUITE_P(Permissions, SqliteForbiddenStoreTest, testing::ValuesIn(ForbiddenCases),
                         [](const testing::TestParamInfo<ForbiddenCase>& info) {
                             return std::string(info.param.name);
                         });

// A link could lead the store to write into a file outside its folder, so a link at the path of
// the database or of its WAL must stop the open, with neither the link nor its target changed.
TEST_F(SqlitePreferenceStoreTest, SymbolicLinksAreRefusedAndTheirTargetsLeftAlone) {
    struct Case {
        const char* name;
        const char* link;  // made a link, in the store's folder
        bool targetExists; // an empty file as the link's target
        bool storeExists;  // a real store at the path first
    };
    const Case cases[] = {
        {"FileLinkedToAnEmptyFile", "prefs.sqlite", true, false},
        {"FileLinkedToNothing", "prefs.sqlite", false, false},
        {"WalLinkedToAFile", "prefs.sqlite-wal", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path folder = mTemp.Path() / c.name;
        fs::create_directories(folder);
        // The target lies outside the store's folder, under a name of its own for each case.
        const fs::path target = mTemp.Path() / (std::string(c.name) + "-target");
        if (c.targetExists) {
            WriteBytes(target, "");
        }
        if (c.storeExists) {
            // Opened and closed at once, which leaves a sound database and no WAL file, so the
            // link can take that name.
            ASSERT_NE(SqlitePreferenceStore::Open(folder / "prefs.sqlite"), nullptr);
        }
        // A link may be made to a target that does not exist; one of the cases relies on that.
        fs::create_symlink(target, folder / c.link);
        LogCapture log;
        EXPECT_EQ(SqlitePreferenceStore::Open(folder / "prefs.sqlite"), nullptr);
        EXPECT_TRUE(log.Contains("symbolic link"));
        // Creating a file through a dangling link would make its target appear, so a target that
        // was absent must still be absent.
        EXPECT_EQ(fs::exists(target), c.targetExists);
        if (c.targetExists) {
            // SQLite accepts an empty file as a new database and would write its header there, so
            // a size of 0 shows that nothing went through the link.
            EXPECT_EQ(fs::file_size(target), 0u);
        }
        // is_symlink looks at the link itself, so this fails if the link was replaced by a real
        // file or moved away.
        EXPECT_TRUE(fs::is_symlink(folder / c.link));
        EXPECT_TRUE(DamagedCopies(folder / "prefs.sqlite").empty());
    }
}

// Races two processes for one existing store, 25 times. The store is created beforehand, so the
// race is about taking hold of it and not about creating it.
TEST_F(SqlitePreferenceStoreTest, TwoGamesStartingTogetherGetTheStoreExactlyOnce) {
    { ASSERT_NE(SqlitePreferenceStore::Open(File()), nullptr); }
    const fs::path path = File();
    constexpr int Trials = 25;
    for (int trial = 0; trial < Trials; ++trial) {
        // The pipe is the starting gate: both children block in read until the parent has forked
        // them both and writes.
        int go[2];
        ASSERT_EQ(pipe(go), 0);
        pid_t games[2];
        for (pid_t& game : games) {
            game = fork();
            ASSERT_GE(game, 0);
            if (game == 0) {
                // Unless the children close their write ends, a read could not end if the parent
                // died before writing. With them closed it returns 0, and the child leaves with
                // status 3.
                close(go[1]);
                char start = 0;
                if (read(go[0], &start, 1) != 1) {
                    _exit(3);
                }
                // One refusal per trial is expected, so its message is kept off the console.
                platform::Log::SetConsoleEnabled(false);
                auto store = SqlitePreferenceStore::Open(path);
                if (!store) {
                    _exit(1);
                }
                // A game keeps its store far longer than the other waits for it.
                std::this_thread::sleep_for(std::chrono::milliseconds(400));
                // Leaves without closing the store. The system drops the process's locks, so the
                // next trial begins with a store whose last holder simply vanished.
                _exit(0);
            }
        }
        close(go[0]);
        // One byte for each child, since each reads exactly one.
        ASSERT_EQ(write(go[1], "gg", 2), 2);
        close(go[1]);
        int opened = 0;
        for (pid_t game : games) {
            int status = 0;
            ASSERT_EQ(waitpid(game, &status, 0), game);
            ASSERT_TRUE(WIFEXITED(status));
            ASSERT_NE(WEXITSTATUS(status), 3);
            // Status 0 means the store was opened and 1 that it was refused. Two openings would be
            // a broken hold, none would mean that the two shut each other out.
            opened += WEXITSTATUS(status) == 0 ? 1 : 0;
        }
        EXPECT_EQ(opened, 1) << "trial " << trial;
    }
    EXPECT_TRUE(DamagedCopies(path).empty());
}

TEST_F(SqlitePreferenceStoreTest, RefusedWriteSpoilsItsBatchAndNothingOfItIsStored) {
    const fs::path path = File();
    InChild([&] {
        auto store = SqlitePreferenceStore::Open(path);
        if (!store || !store->SetString("power", "10") || !store->SetString("powertime", "old")) {
            return Fail("cannot set up the store");
        }
        // Going over the file-size limit raises this signal, which by default ends the process.
        // Ignored, it lets the write fail with an error that the store can handle.
        signal(SIGXFSZ, SIG_IGN);
        rlimit saved{};
        getrlimit(RLIMIT_FSIZE, &saved);
        rlimit small = saved;
        small.rlim_cur = 64 * 1024;
        setrlimit(RLIMIT_FSIZE, &small);
        {
            LogCapture log;
            // The oversized value may be refused at once or only when the batch commits.
            store->BeginBatch();
            // This write is small enough to be taken, yet it has to disappear with the rest of the
            // batch.
            store->SetString("power", "11");
            const bool big = store->SetString("skin", std::string(1 << 20, 's'));
            const bool after = store->SetString("powertime", "new");
            // If the big value was refused at once, the batch is already spoiled and must take
            // nothing more. If it was taken, the later write may be taken too, and only the commit
            // shows the failure.
            if (!big && after) {
                return Fail("a write after a refused one was taken");
            }
            if (store->CommitBatch()) {
                return Fail("a refused batch reported success");
            }
        }
        if (store->GetString("power") != "10" || store->GetString("powertime") != "old" ||
            store->HasKey("skin")) {
            return Fail("a refused batch changed what reads see");
        }
        // The refused batch must have ended fully: a new one on the same object has to begin, take
        // writes and commit.
        setrlimit(RLIMIT_FSIZE, &saved);
        store->BeginBatch();
        store->SetString("power", "12");
        store->SetString("powertime", "newer");
        if (!store->CommitBatch()) {
            return Fail("store unusable after a refused batch");
        }
        store.reset();
        store = SqlitePreferenceStore::Open(path);
        if (!store || store->GetString("power") != "12" ||
            store->GetString("powertime") != "newer" || store->HasKey("skin")) {
            return Fail("reopened store differs from what was acknowledged");
        }
        return 0;
    });
}

// Folding the WAL into the database is left to Checkpoint, so that an ordinary write does not have
// to pay for it. The file sizes show where the data is.
TEST_F(SqlitePreferenceStoreTest, WritesLeaveTheMainFileAloneUntilACheckpoint) {
    auto store = SqlitePreferenceStore::Open(File());
    ASSERT_NE(store, nullptr);
    const auto mainBefore = fs::file_size(File());
    const std::string value(4000, 'v');
    // Three commits of about 500 pages each: past the 1000 pages at which SQLite would fold
    // the WAL into the file inside a write by itself.
    for (int batch = 0; batch < 3; ++batch) {
        ASSERT_TRUE(store->BeginBatch());
        for (int i = 0; i < 500; ++i) {
            // The result is not looked at here, because a refused write makes the commit below
            // fail.
            store->SetString("k" + std::to_string(batch) + "-" + std::to_string(i), value);
        }
        ASSERT_TRUE(store->CommitBatch());
    }
    EXPECT_EQ(fs::file_size(File()), mainBefore);
    // The WAL alone is now larger than 1000 pages of 4096 bytes, so SQLite's own threshold was
    // really passed and the unchanged size above means something.
    EXPECT_GT(fs::file_size(File().string() + "-wal"), 1000u * 4096u);
    EXPECT_TRUE(store->Checkpoint());
    // The 1500 values of 4000 bytes, 6000000 bytes in all, can only be in the main file if the
    // checkpoint copied them.
    EXPECT_GT(fs::file_size(File()), 1500u * 4000u);
}

// Counts the flushes of WAL files to the disk, by patching the sync call of every file that the
// default VFS opens while it is installed.
class WalSyncCounter {
public:
    // Registers a copy of the default VFS, under its own name, as the new default, so that stores
    // opened from now on use it unasked. The file size field stays the base's, because the base
    // still builds its own file object in that memory. The counter must therefore exist before the
    // store is opened and outlive it.
    WalSyncCounter() {
        sBase = sqlite3_vfs_find(nullptr);
        mVfs = *sBase;
        mVfs.zName = "wal-sync-counter";
        mVfs.szOsFile = sBase->szOsFile;
        mVfs.xOpen = &Open;
        sWalSyncs = 0;
        sqlite3_vfs_register(&mVfs, 1);
    }
    ~WalSyncCounter() { sqlite3_vfs_unregister(&mVfs); }
    static int Syncs() { return sWalSyncs; }

private:
    static int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags,
                    int* outFlags) {
        // The base gets its own VFS pointer, not the copy's, and does the real opening.
        const int rc = sBase->xOpen(sBase, name, file, flags, outFlags);
        // Only WAL files are patched, so flushes of the main database do not enter the count. The
        // method table is null when the file was not really opened.
        if (rc == SQLITE_OK && file->pMethods && (flags & SQLITE_OPEN_WAL)) {
            // The base's table is shared and constant, so it is copied and only the copy changed.
            // The real sync is taken from the file just opened, which still carries the base's
            // table, so a second WAL does not make the wrapper call itself.
            sPatched = *file->pMethods;
            sRealSync = file->pMethods->xSync;
            sPatched.xSync = [](sqlite3_file* f, int syncFlags) {
                ++sWalSyncs;
                return sRealSync(f, syncFlags);
            };
            // The file keeps this pointer after the call, which is why the patched table is
            // static.
            file->pMethods = &sPatched;
        }
        return rc;
    }

    // SQLite keeps the address of this member while it is registered, so a counter must not be
    // copied or moved. The rest is static because SQLite calls plain functions that are given no
    // pointer to this object; only one counter can be in use at a time.
    sqlite3_vfs mVfs{};
    static inline sqlite3_vfs* sBase = nullptr;
    static inline sqlite3_io_methods sPatched{};
    static inline int (*sRealSync)(sqlite3_file*, int) = nullptr;
    static inline int sWalSyncs = 0;
};

TEST_F(SqlitePreferenceStoreTest, EveryCommitIsFlushedToTheDiskBeforeItReturns) {
    WalSyncCounter counter;
    auto store = SqlitePreferenceStore::Open(File());
    ASSERT_NE(store, nullptr);
    // Opening may flush a WAL too, so only the flushes after this point are counted.
    const int afterOpen = WalSyncCounter::Syncs();
    constexpr int Writes = 10;
    for (int i = 0; i < Writes; ++i) {
        // Outside a batch each write is a commit of its own, so ten writes need at least ten
        // flushes.
        ASSERT_TRUE(store->SetInt("money", i));
    }
    // A power cut after a write returned must not lose it: each commit flushes the WAL.
    EXPECT_GE(WalSyncCounter::Syncs() - afterOpen, Writes);
}

// What the crash-test writer stores under its index: the three kinds in turn, and every fourth
// index a batch of three keys that belong together.
std::string CrashKey(int round, int i) {
    // Round 2, index 7 gives "r2k7", and its batch parts are "r2k7a", "r2k7b" and "r2k7c".
    return "r" + std::to_string(round) + "k" + std::to_string(i);
}

constexpr const char* BatchParts[] = {"a", "b", "c"};

bool IsBatchIndex(int i) {
    return i % 4 == 3;
}

// Index 0 stores a string, 1 an int, 2 the float 2.25, 3 a batch and 4 an int again, since 4 % 3
// is 1. Returns true only once the store has accepted the write, which is what the writer then
// acknowledges. CrashValueKept computes the same values, so the two must change together.
bool WriteCrashValue(SqlitePreferenceStore& store, int round, int i) {
    const std::string key = CrashKey(round, i);
    if (IsBatchIndex(i)) {
        store.BeginBatch();
        for (const char* part : BatchParts) {
            store.SetInt(key + part, i);
        }
        return store.CommitBatch();
    }
    switch (i % 3) {
    case 0:
        return store.SetString(key, "value " + std::to_string(round) + "/" + std::to_string(i));
    case 1:
        // The largest round and index give 49 * 1000000 + 9999999 = 58999999, which fits an int.
        return store.SetInt(key, round * 1000000 + i);
    default:
        return store.SetFloat(key, static_cast<float>(i) + 0.25f);
    }
}

// How many of the batch's keys are kept (all or none is right).
int BatchPartsKept(const SqlitePreferenceStore& store, int round, int i) {
    int kept = 0;
    for (const char* part : BatchParts) {
        // Indexes start at 0, so the default of -1 cannot be mistaken for a stored part.
        kept += store.GetInt(CrashKey(round, i) + part, -1) == i ? 1 : 0;
    }
    return kept;
}

bool CrashValueKept(const SqlitePreferenceStore& store, int round, int i) {
    const std::string key = CrashKey(round, i);
    if (IsBatchIndex(i)) {
        return BatchPartsKept(store, round, i) == 3;
    }
    switch (i % 3) {
    case 0:
        return store.GetString(key, "<lost>") ==
               "value " + std::to_string(round) + "/" + std::to_string(i);
    case 1:
        return store.GetInt(key, -1) == round * 1000000 + i;
    default:
        // Exact comparison is right here: both sides come from the same expression, so any
        // rounding of a large index is the same in both.
        return store.GetFloat(key, -1.0f) == static_cast<float>(i) + 0.25f;
    }
}

// In each round a child writes numbered values into the same store and sends an index through a
// pipe after each accepted write, until it is killed. At the end, every value whose index came
// through must be in the store.
TEST_F(SqlitePreferenceStoreTest, AcknowledgedWritesSurviveSigkillAtRandomMoments) {
    const fs::path path = File();
    const unsigned seed = std::random_device{}();
    // The seed repeats the drawn delays, though not the scheduling of the processes.
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    // Most kills land while the child is writing; one round in five kills it at any moment from
    // its start, so some land while it opens the store and recovers the previous round's WAL.
    std::uniform_int_distribution<int> writingUs(0, 10000);
    std::uniform_int_distribution<int> anyMomentUs(0, 40000);
    std::bernoulli_distribution anyMoment(0.2);
    // Not a possible index. It is also the starting value of acknowledged, so a round that got no
    // further than opening still counts as having no writes.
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
                // The order makes the proof: the index goes out only after the write returned
                // true. A kill between the two leaves a stored but unacknowledged value, which is
                // allowed.
                if (!WriteCrashValue(*store, round, i)) {
                    _exit(3);
                }
                // A pipe write this small is atomic, so the parent never reads half an index. If
                // the pipe fills up, the child waits here until it is killed.
                if (write(fds[1], &i, sizeof i) != sizeof i) {
                    _exit(4);
                }
            }
            _exit(0);
        }
        // The parent must drop its write end, or the reading loop below would never see the end of
        // the pipe once the child is dead.
        close(fds[1]);
        bool opened = true;
        if (anyMoment(random)) {
            std::this_thread::sleep_for(std::chrono::microseconds(anyMomentUs(random)));
        } else {
            pollfd ready{fds[0], POLLIN, 0};
            int marker = 0;
            // The poll limits the wait to 10 seconds. If the child died early, poll still reports
            // the closed pipe, the read returns 0 and opened becomes false.
            opened = poll(&ready, 1, 10000) == 1 &&
                     read(fds[0], &marker, sizeof marker) == sizeof marker && marker == Opened;
            std::this_thread::sleep_for(std::chrono::microseconds(writingUs(random)));
        }
        kill(pid, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        // A child that ended on its own had failed: 2 is the open or its marker, 3 a write to the
        // store, 4 the pipe.
        ASSERT_TRUE(WIFSIGNALED(status)) << "writer exited with " << WEXITSTATUS(status);
        // Checked only after the kill and the wait, so that a failure leaves no writer behind.
        ASSERT_TRUE(opened) << "writer of round " << round << " never opened the store";
        int index = 0;
        // What was sent before the kill is still in the pipe. The child sends its indexes in
        // order, so the last one stands for all before it; a marker still unread here is
        // overwritten or leaves -1.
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
        // Recovering the WAL after a kill is ordinary work and must not be logged as an error.
        EXPECT_EQ(log.Count(LogLevel::Error), 0u);
        for (int round = 0; round < Rounds; ++round) {
            for (int i = 0; i <= acknowledged[static_cast<size_t>(round)]; ++i) {
                ++total;
                // Every loss is counted, but only the first five are printed.
                if (!CrashValueKept(*store, round, i) && ++lost <= 5) {
                    ADD_FAILURE() << "acknowledged " << CrashKey(round, i) << " was lost";
                }
            }
            // The batch the kill may have cut: stored whole or not at all.
            const int next = acknowledged[static_cast<size_t>(round)] + 1;
            for (int i = next; i < next + 4; ++i) {
                if (IsBatchIndex(i)) {
                    const int kept = BatchPartsKept(*store, round, i);
                    EXPECT_TRUE(kept == 0 || kept == 3)
                        << "batch " << CrashKey(round, i) << " kept " << kept << " of 3";
                }
            }
        }
    }
    EXPECT_EQ(lost, 0) << "of " << total << " acknowledged writes";
    EXPECT_GT(total, 0) << "no write was ever acknowledged; the test proved nothing";
    EXPECT_TRUE(DamagedCopies(path).empty());
    // Run after the store was closed by the block above; SQLite answers with the single word "ok"
    // when it finds nothing wrong.
    EXPECT_EQ(RawQuery(path, "PRAGMA integrity_check"), "ok");
}

// An absolute XDG path wins and needs no home. One that is unset, empty or relative is ignored in
// favour of .local/share under the home folder, and with no usable home either the result is an
// empty path.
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
    // Copied because setenv may invalidate the pointer that getenv returned.
    const std::string saved = old ? old : "";
    setenv("XDG_DATA_HOME", "/somewhere/data", 1);
    EXPECT_EQ(SqlitePreferenceStore::DefaultFolder(), fs::path("/somewhere/data/castle-defence"));
    // An unset variable is removed again and not left as an empty one, so that later tests in the
    // process find the environment as it was.
    if (old) {
        setenv("XDG_DATA_HOME", saved.c_str(), 1);
    } else {
        unsetenv("XDG_DATA_HOME");
    }
    EXPECT_EQ(std::string(SqlitePreferenceStore::FileName), "prefs.sqlite");
}

} // namespace
