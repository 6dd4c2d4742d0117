#pragma once

#include "platform/core/Result.h"
#include "platform/desktop/SqliteStoreRescue.h"
#include "platform/services/PendingWrites.h"
#include "platform/services/PreferencesStore.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace Orvane {

// The preferences store as one SQLite database file: table
// kv(k TEXT PRIMARY KEY, v) WITHOUT ROWID, where the SQLite type of v tells
// integer, float (stored as REAL) and text apart.
//
// Journal mode WAL with synchronous=NORMAL. The writes of a transaction (or a
// lone write) wait in memory and reach the file as one SQLite transaction at
// its commit, appended to the write-ahead log before the commit returns, so
// they survive a killed process together or not at all. Flush checkpoints the
// log with a full sync, which also covers power loss.
//
// No write blocks the caller on another program's lock: a busy file is waited
// for a few milliseconds, then the writes stay pending (reads see them) and go
// with the next commit, Flush or the closing of the store.
//
// A damaged file never keeps the app from starting: a database that SQLite
// cannot read, that fails its integrity check, or whose kv table has another
// shape is kept under a dated name (SqliteStoreRescue), a fresh file holding
// its readable rows is built under another name and swapped into its place,
// and a start notice tells the grown-up. A file that cannot be written (read
// only, a full disk, a folder in its place) opens read only, or as an empty
// store in memory when it cannot even be read: the app plays, every write is
// refused, and the grown-up is told once that progress cannot be kept.
class SqlitePreferencesStore final : public PreferencesStore {
public:
    // Another table of the same file whose writes go with the store's: they wait
    // as the store's own do and reach the file in the same SQLite transaction.
    class Companion {
    public:
        virtual ~Companion() = default;
        virtual bool HasPending() const = 0;
        // Writes what is pending inside the store's open SQLite transaction; the
        // first failing SQLite code, or SQLITE_OK.
        virtual int WritePending(sqlite3* database) = 0;
        // The transaction ended: stored, or refused (the pending writes are gone).
        // Not called while the file is busy: the writes stay pending.
        virtual void Settled(bool stored) = 0;
    };

    // Opens or creates the file (and its folder), restoring a damaged one,
    // finishing a restoration that was cut short. Always gives a store.
    static Result<std::unique_ptr<SqlitePreferencesStore>> Open(const std::filesystem::path& file);
    ~SqlitePreferencesStore() override;
    SqlitePreferencesStore(const SqlitePreferencesStore&) = delete;
    SqlitePreferencesStore& operator=(const SqlitePreferencesStore&) = delete;

    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;

    void SetInt(std::string_view key, std::int32_t value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;

    std::optional<std::int32_t> GetInt(std::string_view key) const override;
    std::optional<float> GetFloat(std::string_view key) const override;
    std::optional<std::string> GetString(std::string_view key) const override;
    std::vector<std::string> Keys() const override;

    void Flush() override;
    void RetryPending() override;

    void BeginTransaction() override;
    bool CommitTransaction() override;

    // The companion's writes join the store's until it leaves; it must leave
    // before the store goes. Leaving writes what it still has pending.
    void Join(Companion& companion);
    void Leave(Companion& companion);
    // A companion has new pending writes: outside a transaction they are written now.
    void CompanionChanged() { WriteAlone(); }
    // For a companion's reads and its table.
    sqlite3* Database() const { return database_; }

    // The result of PRAGMA integrity_check: "ok", or the problems found, one a line.
    std::string IntegrityCheck() const;
    const std::filesystem::path& File() const { return file_; }
    // Where the damaged database was kept when this store was restored at opening; empty otherwise.
    const std::filesystem::path& RestoredFrom() const { return restoredFrom_; }
    // False for a store that refuses every write (its file cannot be written).
    bool Writable() const { return !readOnly_; }

    // The milliseconds a write waits for another program's lock before it stays pending.
    static constexpr int BUSY_MILLISECONDS = 4;

private:
    struct Statements;
    // One opening: a store, or a damage that calls for a rescue, or another error.
    struct Attempt {
        std::unique_ptr<SqlitePreferencesStore> store;
        std::string damage;
        std::string error;
    };
    static Attempt TryOpen(const std::filesystem::path& file);
    static Result<std::unique_ptr<SqlitePreferencesStore>> Restore(const std::filesystem::path& file,
                                                                   const std::string& damage);
    // A store over the file opened read only, or over an empty database in memory.
    static std::unique_ptr<SqlitePreferencesStore> OpenUnwritable(const std::filesystem::path& file,
                                                                  const std::string& reason);
    // Builds a store holding `rows` (and the practice history's rows) under
    // another name and moves it into the file's place.
    static Result<bool> Replace(const std::filesystem::path& file,
                                const std::vector<SqliteStoreRescue::Row>& rows,
                                const std::vector<std::string>& history);
    // Moves a store that Replace built completely into place; drops one it left half built.
    static Result<bool> FinishReplace(const std::filesystem::path& file);
    SqlitePreferencesStore(std::filesystem::path file, sqlite3* database);
    // False when the check cannot run; else `problem` is empty for a sound database.
    bool CheckIntegrity(std::string& problem) const;
    // Empty when the kv table has the shape the statements need.
    std::string ShapeProblem() const;
    Result<bool> Prepare();
    bool HasPending() const;
    // Writes what is pending in one SQLite transaction; false when it is not stored.
    bool WritePending();
    void Settle(bool stored);
    // Writes the pending changes inside an open SQLite transaction; the first failing code.
    int StepPending();
    // A write outside a transaction is one on its own.
    void WriteAlone();
    // Positions the select statement on the key's row; false when absent.
    bool Find(std::string_view key) const;
    void LogFailure(std::string_view what, std::string_view key) const;
    // Logs the refusal and tells the grown-up, once per store.
    void ReportUnkept(const std::string& why);

    std::filesystem::path file_;
    std::filesystem::path restoredFrom_;
    sqlite3* database_;
    std::unique_ptr<Statements> statements_;
    PendingWrites pending_;
    std::vector<Companion*> companions_;
    int depth_ = 0;
    bool readOnly_ = false;
    bool reportedUnkept_ = false;
    bool reportedBusy_ = false;
    bool flushAfterCommit_ = false;
};

}  // namespace Orvane
