/*
 * Keeps preferences in a one-table SQLite file and answers typed reads from a memory copy of it.
 * Opening locks the file, checks its content and schema, sets up journaling, then prepares the
 * write statements and fills the copy; a damaged file is moved aside and opening is tried once
 * more. A write goes to SQLite first and to the copy only after it succeeded, so a failed write
 * changes neither. A batch is one SQLite transaction run in step with a batch of the copy, and a
 * failure in it rolls both back. The file lock is held until the store is destroyed, after the
 * connection has closed.
 */
#include "platform/prefs/SqlitePreferenceStore.h"

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <limits>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <pwd.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/log/Log.h"

namespace fs = std::filesystem;

namespace platform {

namespace {

// TryOpen compares this text exactly with the one SQLite kept when the table was made, so even a
// changed space makes existing stores count as damaged. The value column has no type, so SQLite
// stores each value in the form it was bound.
constexpr const char* CreateTableSql = "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, "
                                       "kind INTEGER NOT NULL, value) WITHOUT ROWID";
// Written to user_version when the table is created and required on every later open. A file with
// another number is treated as damaged and moved aside, not converted.
constexpr int SchemaVersion = 1;
// Long enough for a game that is just closing to let go of the file, short enough that a
// second copy of the game is told at once that the store is taken.
constexpr int BusyTimeoutMs = 200;

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// Reads the connection's latest error, so it must run before any other call on that connection
// replaces the message. Without a connection, only the general text for the code is available.
std::string Describe(sqlite3* db, int rc) {
    std::string text = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    return text + " (code " + std::to_string(rc) + ")";
}

std::string NowStamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// Appends to the file name itself: prefs plus -wal gives prefs-wal, where the / operator would
// give prefs/-wal.
fs::path WithSuffix(const fs::path& path, std::string_view suffix) {
    fs::path result = path;
    result += suffix;
    return result;
}

// An open descriptor of the store's file that carries its advisory lock; closing it lets go.
class LockFile {
public:
    LockFile() = default;
    explicit LockFile(int fd) : mFd(fd) {}
    LockFile(LockFile&& other) noexcept : mFd(std::exchange(other.mFd, -1)) {}
    // The descriptor held so far is closed first, which drops its lock. The self check keeps an
    // object from closing the descriptor it is about to keep.
    LockFile& operator=(LockFile&& other) noexcept {
        if (this != &other) {
            Close();
            mFd = std::exchange(other.mFd, -1);
        }
        return *this;
    }
    ~LockFile() { Close(); }
    int Fd() const { return mFd; }
    // Hands the descriptor over still open and still locked; the caller must close it.
    int Release() { return std::exchange(mFd, -1); }

private:
    void Close() {
        if (mFd >= 0) {
            ::close(mFd);
            mFd = -1;
        }
    }
    int mFd = -1;
};

std::string ErrnoText(int error) {
    return std::string(std::strerror(error)) + " (errno " + std::to_string(error) + ")";
}

} // namespace

// The result of one try at opening. It starts as Failed, so a path that sets no outcome cannot
// pass for an open store.
struct SqlitePreferenceStore::Attempt {
    OpenOutcome outcome = OpenOutcome::Failed;
    std::string reason;
    // Declared before the connection so that the connection closes first.
    LockFile lock;
    Db db;
};

void SqlitePreferenceStore::DbCloser::operator()(sqlite3* db) const {
    // With statements still unfinalized, this call only marks the connection and the real close
    // waits for the last of them, which is why the statements have to go first.
    sqlite3_close_v2(db);
}

void SqlitePreferenceStore::StatementFinalizer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

// Takes over the lock descriptor; the destructor closes it.
SqlitePreferenceStore::SqlitePreferenceStore(fs::path path, Db db, int lockFd)
    : mPath(std::move(path)), mDb(std::move(db)), mLockFd(lockFd) {}

SqlitePreferenceStore::~SqlitePreferenceStore() {
    // A batch still open here was never committed, so it is rolled back, not stored.
    if (InBatch()) {
        mBatchDepth = 0;
        EndFailedBatch();
    }
    // Statements go before the connection so that closing it can checkpoint the WAL.
    mUpsert.reset();
    mDelete.reset();
    mDeleteAll.reset();
    mDb.reset();
    // Closed last, so no other process gets the file while the connection may still be folding in
    // the WAL. Closing any descriptor of a file also drops the process's POSIX locks on it, which
    // SQLite uses, so this must not happen while the connection is open.
    if (mLockFd >= 0) {
        ::close(mLockFd);
    }
}

// Returns a store that is ready for use, or null after logging the reason. Only a Damaged outcome
// leads to a second try, and only one: a second Damaged ends in the error below.
std::unique_ptr<SqlitePreferenceStore> SqlitePreferenceStore::Open(const fs::path& path) {
    std::error_code ec;
    if (path.has_parent_path()) {
        fs::create_directories(path.parent_path(), ec);
        if (ec) {
            Log::Error("Preference store " + path.string() +
                       ": cannot create its folder: " + ec.message());
            return nullptr;
        }
    }

    Attempt attempt = TryOpen(path);
    if (attempt.outcome == OpenOutcome::Damaged) {
        // Leave the damaged file exactly as found: no checkpoint into it on close.
        if (attempt.db) {
            sqlite3_db_config(attempt.db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        }
        // Connection first, then lock, and both before the rename. The retry takes a lock of its
        // own on the new file.
        attempt.db.reset();
        attempt.lock = LockFile();
        fs::path movedTo;
        if (!MoveAside(path, movedTo)) {
            Log::Error("Preference store " + path.string() + " is damaged (" + attempt.reason +
                       ") and could not be moved aside; not using it");
            return nullptr;
        }
        Log::Error("Preference store " + path.string() + " is damaged (" + attempt.reason +
                   "); moved it to " + movedTo.string() + " and started a new store");
        attempt = TryOpen(path);
    }
    if (attempt.outcome != OpenOutcome::Opened) {
        Log::Error("Preference store " + path.string() + " cannot be opened: " + attempt.reason);
        return nullptr;
    }

    // Taken out of the attempt so that its destructor does not close the descriptor. From here the
    // store owns it, and if Prepare or LoadCache fails the store's destructor releases everything.
    const int lockFd = attempt.lock.Release();
    std::unique_ptr<SqlitePreferenceStore> store(
        new SqlitePreferenceStore(path, std::move(attempt.db), lockFd));
    if (!store->Prepare() || !store->LoadCache()) {
        return nullptr;
    }
    return store;
}

// Makes one try at opening, in a fixed order: lock, connect, check the content, check the schema,
// and only then switch the journal mode and create the table.
SqlitePreferenceStore::Attempt SqlitePreferenceStore::TryOpen(const fs::path& path) {
    Attempt attempt;
    std::error_code ec;
    // Has to be asked before Lock, which creates a missing file; afterwards the answer would be
    // yes in every successful case.
    const bool existed = fs::exists(fs::symlink_status(path, ec));

    // Sorts a failure into "the file is bad" (move it aside) and "the file may be fine but we
    // cannot have it now" (leave it alone): permissions, a read-only folder or a full disk are
    // no fault of the file, and moving it aside would hide a good profile from the player.
    auto fail = [&](int rc, std::string reason) {
        // The low byte of an extended code is its primary code. SQLITE_IOERR_SHORT_READ is 522,
        // and 522 & 0xff is 10, SQLITE_IOERR. The full code is still needed below to tell the I/O
        // errors apart.
        switch (rc & 0xff) {
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
            attempt.outcome = OpenOutcome::Damaged;
            break;
        case SQLITE_IOERR:
            // A file shorter than its own header says is cut off; other I/O trouble is the disk's.
            attempt.outcome =
                existed && (rc == SQLITE_IOERR_SHORT_READ || rc == SQLITE_IOERR_CORRUPTFS)
                    ? OpenOutcome::Damaged
                    : OpenOutcome::Failed;
            break;
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            attempt.outcome = OpenOutcome::Failed;
            reason += "; another running game holds it";
            break;
        default:
            attempt.outcome = OpenOutcome::Failed;
            break;
        }
        attempt.reason = std::move(reason);
        // Moves the captured attempt out, connection and lock included, so every call of fail must
        // be the function's return value and attempt must not be used after it.
        return std::move(attempt);
    };
    auto exec = [&](const char* sql) {
        return sqlite3_exec(attempt.db.get(), sql, nullptr, nullptr, nullptr);
    };

    if (!Lock(path, attempt)) {
        return attempt;
    }

    sqlite3* raw = nullptr;
    int rc =
        sqlite3_open_v2(path.c_str(), &raw,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW, nullptr);
    // SQLite usually hands back a connection even when opening failed, and it must be closed too,
    // so it is owned before the code is checked.
    attempt.db.reset(raw);
    if (rc != SQLITE_OK) {
        std::string reason = Describe(raw, rc);
        return fail(rc, reason);
    }
    sqlite3* db = raw;
    // SQLite may fall back to a read-only connection and still report success, so this has to be
    // asked separately.
    if (sqlite3_db_readonly(db, "main") == 1) {
        attempt.outcome = OpenOutcome::Failed;
        attempt.reason = "the file is read-only";
        return attempt;
    }
    // Without extended codes, later calls would return plain SQLITE_IOERR, and fail could not
    // recognise a file that is cut off.
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, BusyTimeoutMs);
    // Set before the first access to the content. SQLite then keeps its file locks between
    // transactions, and in WAL mode it needs no shared-memory file.
    if ((rc = exec("PRAGMA locking_mode=EXCLUSIVE")) != SQLITE_OK) {
        return fail(rc, Describe(db, rc));
    }

    // Checks read the file as it is, before anything is written to it.
    std::vector<std::string> problems;
    rc = sqlite3_exec(
        db, "PRAGMA integrity_check",
        [](void* out, int, char** values, char**) {
            static_cast<std::vector<std::string>*>(out)->push_back(values[0] ? values[0] : "");
            return 0;
        },
        &problems, nullptr);
    if (rc != SQLITE_OK) {
        return fail(rc, Describe(db, rc));
    }
    // A sound file gives exactly one row, ok. Otherwise each row names a problem, and the first
    // one goes into the reason.
    if (problems.size() != 1 || problems[0] != "ok") {
        attempt.outcome = OpenOutcome::Damaged;
        attempt.reason = "integrity check failed: " + (problems.empty() ? "" : problems[0]);
        return attempt;
    }

    int objects = 0;
    int version = -1;
    std::string tableSql;
    {
        sqlite3_stmt* s = nullptr;
        rc = sqlite3_prepare_v2(db, "SELECT name, sql FROM sqlite_schema", -1, &s, nullptr);
        // Owns the statement on every return path and finalizes it at the end of this block,
        // before the journal mode is changed. The variable s can be reused below because schema
        // keeps the first statement.
        Statement schema(s);
        if (rc != SQLITE_OK) {
            return fail(rc, Describe(db, rc));
        }
        while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
            ++objects;
            const char* name = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
            const char* sql = reinterpret_cast<const char*>(sqlite3_column_text(s, 1));
            if (name && std::string_view(name) == "prefs" && sql) {
                tableSql = sql;
            }
        }
        if (rc != SQLITE_DONE) {
            return fail(rc, Describe(db, rc));
        }
        rc = sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &s, nullptr);
        Statement userVersion(s);
        if (rc == SQLITE_OK && (rc = sqlite3_step(s)) == SQLITE_ROW) {
            version = sqlite3_column_int(s, 0);
        } else {
            return fail(rc, Describe(db, rc));
        }
    }
    // A new empty file has no objects and version 0. A valid store has exactly one object, since a
    // WITHOUT ROWID table lists no separate index for its key. No objects with version 1, or an
    // extra index making two, is refused.
    const bool fresh = objects == 0 && version == 0;
    if (!fresh && (objects != 1 || tableSql != CreateTableSql || version != SchemaVersion)) {
        attempt.outcome = OpenOutcome::Damaged;
        attempt.reason = "not a preference store: unexpected schema (user_version " +
                         std::to_string(version) + ")";
        return attempt;
    }

    // WAL with FULL sync and no automatic checkpoints: see the header.
    {
        sqlite3_stmt* s = nullptr;
        rc = sqlite3_prepare_v2(db, "PRAGMA journal_mode=WAL", -1, &s, nullptr);
        Statement mode(s);
        if (rc == SQLITE_OK && (rc = sqlite3_step(s)) == SQLITE_ROW) {
            const char* name = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
            if (!name || std::string_view(name) != "wal") {
                Log::Warning("Preference store " + path.string() +
                             ": WAL mode refused, using journal mode " +
                             (name ? std::string(name) : "?"));
            }
        } else {
            return fail(rc, Describe(db, rc));
        }
    }
    // In WAL mode, FULL syncs the log at each commit, so a write that has returned also survives a
    // power loss.
    if ((rc = exec("PRAGMA synchronous=FULL")) != SQLITE_OK) {
        return fail(rc, Describe(db, rc));
    }
    // With 0 the WAL grows until Checkpoint is called or the connection closes.
    sqlite3_wal_autocheckpoint(db, 0);
    if (fresh) {
        // Table and version go in as one transaction. A crash between them would otherwise leave
        // one object with version 0, which the next open would take for damage.
        std::string create = std::string("BEGIN; ") + CreateTableSql +
                             "; PRAGMA user_version=" + std::to_string(SchemaVersion) + "; COMMIT;";
        if ((rc = exec(create.c_str())) != SQLITE_OK) {
            std::string reason = "cannot create the table: " + Describe(db, rc);
            // A failed statement leaves the transaction open. The reason is built before this call
            // because the rollback replaces the connection's error message.
            exec("ROLLBACK");
            return fail(rc, reason);
        }
    }
    attempt.outcome = OpenOutcome::Opened;
    return attempt;
}

// Takes an exclusive flock on the store's file, creating it empty if needed, and leaves the
// descriptor in attempt.lock. A refusal fills in outcome and reason. While another holder has the
// lock it retries every 5 ms for 200 ms, about 40 times.
bool SqlitePreferenceStore::Lock(const fs::path& path, Attempt& attempt) {
    auto refuse = [&](OpenOutcome outcome, std::string reason) {
        attempt.outcome = outcome;
        attempt.reason = std::move(reason);
        return false;
    };
    // SQLite opens its journals by name too; a link there would write through to its target.
    for (const char* companion : {"-wal", "-journal"}) {
        std::error_code ec;
        if (fs::is_symlink(fs::symlink_status(WithSuffix(path, companion), ec))) {
            return refuse(OpenOutcome::Failed,
                          WithSuffix(path, companion).string() +
                              " is a symbolic link; saves are never written through links");
        }
    }
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(BusyTimeoutMs);
    while (true) {
        // O_NOFOLLOW turns a link into ELOOP, and O_CLOEXEC keeps programs started by the game
        // from inheriting the descriptor and with it the lock. The object lives for one round of
        // the loop, so each retry closes the old descriptor.
        LockFile file(::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644));
        if (file.Fd() < 0) {
            // Copied at once, because building the messages may change errno.
            const int error = errno;
            switch (error) {
            case EISDIR:
                // The only failure here that counts as damage: Open then renames the folder aside
                // and starts a new file. The others leave what is there untouched.
                return refuse(OpenOutcome::Damaged, "a folder is in its place");
            case ELOOP:
                return refuse(OpenOutcome::Failed,
                              "it is a symbolic link; saves are never written through links "
                              "(put the file itself there, or choose the folder with --save-dir)");
            case EACCES:
            case EPERM:
                return refuse(OpenOutcome::Failed,
                              "permission denied: this user may not read and write it or its "
                              "folder (" +
                                  ErrnoText(error) + ")");
            default:
                return refuse(OpenOutcome::Failed, ErrnoText(error));
            }
        }
        struct stat opened {};
        if (fstat(file.Fd(), &opened) != 0 || !S_ISREG(opened.st_mode)) {
            return refuse(OpenOutcome::Failed, "it is not a regular file");
        }
        // The lock belongs to this opening of the file, not to the process, so a second Open of
        // the same path within one process is refused as well.
        if (flock(file.Fd(), LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            if (error != EWOULDBLOCK) {
                return refuse(OpenOutcome::Failed, "cannot lock it: " + ErrnoText(error));
            }
            if (std::chrono::steady_clock::now() >= deadline) {
                return refuse(OpenOutcome::Failed, "another running game holds it");
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            continue;
        }
        // While we waited, the holder may have moved a damaged file aside: the lock must be on
        // the file the path names now.
        struct stat named {};
        // Device and inode together identify a file. If we locked inode 10 and the path now names
        // inode 11, our lock guards the moved file, so the loop opens the path again. A failed
        // lstat means the path is gone, and the next open creates it.
        if (lstat(path.c_str(), &named) != 0 || named.st_ino != opened.st_ino ||
            named.st_dev != opened.st_dev) {
            if (std::chrono::steady_clock::now() >= deadline) {
                return refuse(OpenOutcome::Failed, "the file kept being replaced while opening");
            }
            continue;
        }
        attempt.lock = std::move(file);
        return true;
    }
}

// Renames the file first and its journals after it, so a false result can mean the file itself has
// already moved. Must run with the connection closed.
bool SqlitePreferenceStore::MoveAside(const fs::path& path, fs::path& movedTo) {
    const std::string stamp = NowStamp();
    std::error_code ec;
    movedTo = WithSuffix(path, ".damaged-" + stamp);
    // Two damaged files in one second must not overwrite each other.
    for (int n = 2; fs::exists(movedTo, ec) || fs::exists(WithSuffix(movedTo, "-wal"), ec); ++n) {
        // The first clash gives the ending -2, the next -3. A leftover -wal under the candidate
        // name counts as a clash too, since this file's journal may need that name.
        movedTo = WithSuffix(path, ".damaged-" + stamp + "-" + std::to_string(n));
    }
    fs::rename(path, movedTo, ec);
    if (ec) {
        Log::Error("Preference store " + path.string() + ": cannot move it aside: " + ec.message());
        return false;
    }
    // The journal files belong to the damaged file; left behind they would be replayed into the
    // new store. Under the moved name SQLite still pairs them with it.
    for (const char* companion : {"-wal", "-journal"}) {
        fs::path from = WithSuffix(path, companion);
        if (fs::exists(from, ec)) {
            fs::rename(from, WithSuffix(movedTo, companion), ec);
            if (ec) {
                Log::Error("Preference store " + path.string() + ": cannot move " + from.string() +
                           " aside: " + ec.message());
                // Stops Open from creating a new store beside a journal that is not its own.
                return false;
            }
        }
    }
    // The shared-memory index holds nothing of its own; it is rebuilt from the WAL.
    fs::remove(WithSuffix(path, "-shm"), ec);
    return true;
}

// Prepares the three write statements once for the store's lifetime. The upsert replaces kind
// along with value, so a key can change from text to integer in one step.
bool SqlitePreferenceStore::Prepare() {
    auto prepare = [&](Statement& out, const char* sql) {
        sqlite3_stmt* s = nullptr;
        int rc = sqlite3_prepare_v3(mDb.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &s, nullptr);
        out.reset(s);
        if (rc != SQLITE_OK) {
            Log::Error("Preference store " + mPath.string() + ": cannot prepare " + Quoted(sql) +
                       ": " + Describe(mDb.get(), rc));
            return false;
        }
        return true;
    };
    return prepare(mUpsert, "INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3) "
                            "ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, "
                            "value = excluded.value") &&
           prepare(mDelete, "DELETE FROM prefs WHERE key = ?1") &&
           prepare(mDeleteAll, "DELETE FROM prefs");
}

// Fills the copy once, before any batch exists. It returns false if reading breaks off, and Open
// then gives no store; a single row with a bad value is only logged and left out.
bool SqlitePreferenceStore::LoadCache() {
    sqlite3_stmt* s = nullptr;
    int rc = sqlite3_prepare_v2(mDb.get(), "SELECT key, kind, value FROM prefs", -1, &s, nullptr);
    Statement select(s);
    // Captures rc by reference, so it reports the code current at the call.
    auto cannotRead = [&] {
        // A partial copy would have the game rewrite the keys it missed with their defaults.
        Log::Error("Preference store " + mPath.string() +
                   " cannot be opened: cannot read every key: " + Describe(mDb.get(), rc));
        return false;
    };
    if (rc != SQLITE_OK) {
        return cannotRead();
    }
    while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
        // The length comes from SQLite, so a key containing a zero byte stays whole. The view is
        // valid only until the next step, which is enough because the cache copies the key.
        std::string_view key(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)),
                             static_cast<size_t>(sqlite3_column_bytes(s, 0)));
        const int kind = sqlite3_column_int(s, 1);
        const int type = sqlite3_column_type(s, 2);
        bool readable = true;
        if (kind == static_cast<int>(PreferenceKind::String) &&
            (type == SQLITE_TEXT || type == SQLITE_BLOB)) {
            // SQLite can return a null pointer for a value of zero length. That is a stored empty
            // string, so it is kept as a present key.
            const char* text = static_cast<const char*>(sqlite3_column_blob(s, 2));
            size_t bytes = static_cast<size_t>(sqlite3_column_bytes(s, 2));
            mCache.Put(key, std::string(text ? text : "", text ? bytes : 0));
        } else if (kind == static_cast<int>(PreferenceKind::Int) && type == SQLITE_INTEGER &&
                   sqlite3_column_int64(s, 2) >= std::numeric_limits<std::int32_t>::min() &&
                   sqlite3_column_int64(s, 2) <= std::numeric_limits<std::int32_t>::max()) {
            // The range was checked on the 64-bit value first: a stored 3000000000 is above
            // 2147483647 and counts as unreadable instead of wrapping to a negative number.
            mCache.Put(key, static_cast<std::int32_t>(sqlite3_column_int64(s, 2)));
        } else if (kind == static_cast<int>(PreferenceKind::Float) &&
                   (type == SQLITE_FLOAT || type == SQLITE_INTEGER || type == SQLITE_NULL)) {
            // SQLite keeps no NaN: binding one stores NULL.
            mCache.Put(key, type == SQLITE_NULL ? std::numeric_limits<float>::quiet_NaN()
                                                : static_cast<float>(sqlite3_column_double(s, 2)));
        } else {
            readable = false;
        }
        if (!readable) {
            // One bad row does not condemn the rest; the next write of the key replaces it.
            Log::Error("Preference store " + mPath.string() + ": ignoring key " + Quoted(key) +
                       " with an unreadable value (kind " + std::to_string(kind) +
                       ", storage type " + std::to_string(type) + ")");
        }
    }
    // The loop ends on any code but a row. Only SQLITE_DONE means every row was seen.
    return rc == SQLITE_DONE || cannotRead();
}

std::string SqlitePreferenceStore::GetString(std::string_view key, std::string_view def) const {
    return mCache.GetString(key, def);
}

std::int32_t SqlitePreferenceStore::GetInt(std::string_view key, std::int32_t def) const {
    return mCache.GetInt(key, def);
}

float SqlitePreferenceStore::GetFloat(std::string_view key, float def) const {
    return mCache.GetFloat(key, def);
}

bool SqlitePreferenceStore::SetString(std::string_view key, std::string_view value) {
    return Put(key, std::string(value));
}

bool SqlitePreferenceStore::SetInt(std::string_view key, std::int32_t value) {
    return Put(key, value);
}

bool SqlitePreferenceStore::SetFloat(std::string_view key, float value) {
    return Put(key, value);
}

bool SqlitePreferenceStore::Put(std::string_view key, const MemoryPreferenceStore::Value& value) {
    // SQLite may already have ended the transaction after the earlier failure. A statement run now
    // would then commit on its own, outside the batch.
    if (InBatch() && mBatchSpoilt) {
        return false;
    }
    sqlite3_stmt* s = mUpsert.get();
    // SQLITE_STATIC makes SQLite use the caller's bytes without copying. That holds because Step
    // runs the statement and clears the bindings before key and value can go away.
    sqlite3_bind_text64(s, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    // The variant positions 0, 1, 2 become the PreferenceKind numbers 1, 2, 3 that LoadCache
    // compares with: an integer is stored with kind 2. Both orders must stay aligned.
    sqlite3_bind_int(s, 2, static_cast<int>(value.index()) + 1);
    if (const std::string* text = std::get_if<std::string>(&value)) {
        sqlite3_bind_text64(s, 3, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
    } else if (const std::int32_t* number = std::get_if<std::int32_t>(&value)) {
        sqlite3_bind_int(s, 3, *number);
    } else {
        // Every finite float fits a double exactly, so the cast back in LoadCache gives the same
        // number.
        sqlite3_bind_double(s, 3, static_cast<double>(std::get<float>(value)));
    }
    if (!Step(s, "write " + Quoted(key))) {
        return false;
    }
    // Only after SQLite accepted the write, so a read never shows a value that was refused.
    mCache.Put(key, value);
    return true;
}

bool SqlitePreferenceStore::DeleteKey(std::string_view key) {
    if (InBatch() && mBatchSpoilt) {
        return false;
    }
    sqlite3_stmt* s = mDelete.get();
    sqlite3_bind_text64(s, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    // Deleting an absent key matches no row and still ends in SQLITE_DONE, so it counts as
    // success.
    if (!Step(s, "delete " + Quoted(key))) {
        return false;
    }
    mCache.DeleteKey(key);
    return true;
}

bool SqlitePreferenceStore::DeleteAll() {
    if (InBatch() && mBatchSpoilt) {
        return false;
    }
    if (!Step(mDeleteAll.get(), "delete every key")) {
        return false;
    }
    mCache.DeleteAll();
    return true;
}

// Runs one write statement and makes it ready for reuse. The error text is read before the reset,
// and what completes the logged phrase "cannot ...".
bool SqlitePreferenceStore::Step(sqlite3_stmt* statement, std::string_view what) {
    // Outside a transaction each statement commits on its own before step returns.
    const int rc = sqlite3_step(statement);
    const bool done = rc == SQLITE_DONE;
    if (!done) {
        Log::Error("Preference store " + mPath.string() + ": cannot " + std::string(what) + ": " +
                   Describe(mDb.get(), rc));
        // SQLite may have rolled the transaction back already; nothing more may join it.
        mBatchSpoilt = InBatch();
    }
    // Needed after failures as well: SQLite refuses new bindings on a statement that has not been
    // reset. Clearing the bindings drops the pointers to the caller's text.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return done;
}

// Only reports failure; marking or ending the batch is left to the caller.
bool SqlitePreferenceStore::Exec(const char* sql, std::string_view what) {
    const int rc = sqlite3_exec(mDb.get(), sql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        Log::Error("Preference store " + mPath.string() + ": cannot " + std::string(what) + ": " +
                   Describe(mDb.get(), rc));
        return false;
    }
    return true;
}

bool SqlitePreferenceStore::BeginBatch() {
    // An inner level opens no transaction. It raises the depth here and in the cache together,
    // which the later commits and cancels rely on.
    if (mBatchDepth++ > 0) {
        return mCache.BeginBatch() && !mBatchSpoilt;
    }
    mBatchSpoilt = false;
    mCache.BeginBatch();
    // IMMEDIATE takes the write lock now, so a store that cannot be written fails here and not at
    // the first write. On failure the depth stays 1, and the caller still has to end the batch
    // with CommitBatch or CancelBatch.
    if (!Exec("BEGIN IMMEDIATE", "begin a batch")) {
        mBatchSpoilt = true;
        return false;
    }
    return true;
}

bool SqlitePreferenceStore::CommitBatch() {
    if (mBatchDepth == 0) {
        return false;
    }
    // An inner commit stores nothing; it only tells whether the batch is still good.
    if (--mBatchDepth > 0) {
        mCache.CommitBatch();
        return !mBatchSpoilt;
    }
    // The cache is committed only after COMMIT succeeded. If a key went from 1 to 2 and COMMIT
    // fails, the rollback leaves 1 in the file and the cache's undo list puts 1 back in memory.
    if (mBatchSpoilt || !Exec("COMMIT", "store a batch")) {
        EndFailedBatch();
        return false;
    }
    mCache.CommitBatch();
    return true;
}

void SqlitePreferenceStore::CancelBatch() {
    if (mBatchDepth == 0) {
        return;
    }
    if (--mBatchDepth > 0) {
        // The transaction stays open until the outermost level ends, but from here on writes are
        // refused and the final commit rolls back.
        mBatchSpoilt = true;
        mCache.CancelBatch();
        return;
    }
    EndFailedBatch();
}

void SqlitePreferenceStore::EndFailedBatch() {
    // Zero means a transaction is still open. After a failed BEGIN, or when SQLite has rolled back
    // by itself, there is none, and a ROLLBACK would only log a second error.
    if (sqlite3_get_autocommit(mDb.get()) == 0) {
        Exec("ROLLBACK", "roll a batch back");
    }
    mCache.CancelBatch();
    mBatchSpoilt = false;
}

bool SqlitePreferenceStore::Checkpoint() {
    // SQLite cannot checkpoint from inside its own write transaction, so the call is turned down
    // without touching the file.
    if (InBatch()) {
        return false;
    }
    // PASSIVE copies what it can without waiting for other users of the file.
    const int rc =
        sqlite3_wal_checkpoint_v2(mDb.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        Log::Error("Preference store " + mPath.string() +
                   ": cannot fold the WAL into the file: " + Describe(mDb.get(), rc));
        return false;
    }
    return true;
}

// Works only from its arguments. With xdgDataHome /data the folder lies directly under /data; with
// a relative value such as data, or none, it lies under .local/share in home. With neither usable
// the path is empty, and the caller must deal with that.
fs::path SqlitePreferenceStore::DefaultFolderFor(const char* xdgDataHome, const char* home) {
    // Relative values of XDG_DATA_HOME are invalid and ignored, as the base-directory rules say.
    if (xdgDataHome && *xdgDataHome && fs::path(xdgDataHome).is_absolute()) {
        return fs::path(xdgDataHome) / "castle-defence";
    }
    if (home && *home) {
        return fs::path(home) / ".local" / "share" / "castle-defence";
    }
    return {};
}

fs::path SqlitePreferenceStore::DefaultFolder() {
    const char* home = std::getenv("HOME");
    // Declared outside the block because home may point into it until DefaultFolderFor has run.
    std::string passwdHome;
    if (!home || !*home) {
        struct passwd entry {};
        struct passwd* found = nullptr;
        std::vector<char> buffer(16384);
        // A user without an entry gives 0 with found null, so both are tested. The entry's strings
        // lie in buffer, which ends with this block, hence the copy.
        if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
            found->pw_dir) {
            passwdHome = found->pw_dir;
            home = passwdHome.c_str();
        }
    }
    fs::path folder = DefaultFolderFor(std::getenv("XDG_DATA_HOME"), home);
    if (folder.empty()) {
        // A relative path, so where the saves land depends on the working directory; the warning
        // gives the full path.
        folder = fs::path("castle-defence");
        Log::Warning("No home folder known; keeping saves in " +
                     (fs::current_path() / folder).string());
    }
    return folder;
}

} // namespace platform
