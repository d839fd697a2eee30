#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/prefs/PreferenceStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

// The preference store the game saves into: one SQLite file holding the table
//   prefs (key TEXT PRIMARY KEY, kind INTEGER, value) WITHOUT ROWID, user_version 1,
// where kind is the PreferenceKind number (1 text, 2 integer, 3 float) and value is TEXT,
// INTEGER or REAL (a NaN float is stored as NULL).
//
// Durability: every Set and delete outside a batch, and every batch, is one committed
// transaction before it returns. The file is in WAL mode with synchronous=FULL: a commit has
// been written to the WAL file and flushed to the disk by then, so it survives the process being
// killed and a power cut alike. The WAL is folded into the main file only by Checkpoint() (and
// on close), never inside a write, so that no write of a battle frame pays for it.
//
// The store holds an advisory lock on its file for as long as it is open (and SQLite's own
// exclusive lock), so a second running game is refused at once instead of writing behind this
// one's back; that is what lets reads come from an in-memory copy, written through on every
// successful write. The file is opened without following symbolic links.
class SqlitePreferenceStore : public PreferenceStore {
public:
    static constexpr const char* FileName = "prefs.sqlite";

    // Opens the store at path, creating the file and its folder if needed. A file that is not a
    // database, fails the integrity check or has another schema is damaged: it is reported with
    // Log::Error and moved aside to "<path>.damaged-<yyyyMMdd-HHmmss>" (with its WAL), and a new
    // store is made in its place; it is never emptied. Returns none, with the reason logged,
    // when no store can be had at path and the file is not damaged: the folder cannot be made
    // or written, the file may not be read or written by this user, it is a symbolic link,
    // a read error, or another running game holds it.
    static std::unique_ptr<SqlitePreferenceStore> Open(const std::filesystem::path& path);

    // Where saves live unless told otherwise: $XDG_DATA_HOME/castle-defence/, or
    // ~/.local/share/castle-defence/ when XDG_DATA_HOME is unset, empty or not absolute.
    static std::filesystem::path DefaultFolder();
    // The same rule on given values (either may be null); empty when neither gives a folder.
    static std::filesystem::path DefaultFolderFor(const char* xdgDataHome, const char* home);

    ~SqlitePreferenceStore() override;
    SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
    SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

    const std::filesystem::path& Path() const { return mPath; }

    bool HasKey(std::string_view key) const override { return mCache.HasKey(key); }
    PreferenceKind Kind(std::string_view key) const override { return mCache.Kind(key); }
    std::string GetString(std::string_view key, std::string_view def = {}) const override;
    std::int32_t GetInt(std::string_view key, std::int32_t def = 0) const override;
    float GetFloat(std::string_view key, float def = 0.0f) const override;

    bool SetString(std::string_view key, std::string_view value) override;
    bool SetInt(std::string_view key, std::int32_t value) override;
    bool SetFloat(std::string_view key, float value) override;
    bool DeleteKey(std::string_view key) override;
    bool DeleteAll() override;

    bool BeginBatch() override;
    bool CommitBatch() override;
    void CancelBatch() override;
    bool Checkpoint() override;

private:
    struct DbCloser {
        void operator()(sqlite3* db) const;
    };
    struct StatementFinalizer {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Db = std::unique_ptr<sqlite3, DbCloser>;
    using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

    enum class OpenOutcome { Opened, Damaged, Failed };
    struct Attempt;

    SqlitePreferenceStore(std::filesystem::path path, Db db, int lockFd);
    static Attempt TryOpen(const std::filesystem::path& path);
    static bool Lock(const std::filesystem::path& path, Attempt& attempt);
    static bool MoveAside(const std::filesystem::path& path, std::filesystem::path& movedTo);
    bool Prepare();
    bool LoadCache();
    bool Put(std::string_view key, const MemoryPreferenceStore::Value& value);
    bool Step(sqlite3_stmt* statement, std::string_view what);
    bool Exec(const char* sql, std::string_view what);
    void EndFailedBatch();

    std::filesystem::path mPath;
    Db mDb;
    Statement mUpsert;
    Statement mDelete;
    Statement mDeleteAll;
    MemoryPreferenceStore mCache;
    // The file's advisory lock; closed after the connection (closing any descriptor of the file
    // drops the process's POSIX locks on it, SQLite's included).
    int mLockFd = -1;
    bool mBatchSpoilt = false;
};

} // namespace platform
