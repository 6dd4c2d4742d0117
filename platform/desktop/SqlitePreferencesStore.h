#pragma once

#include "platform/core/Result.h"
#include "platform/services/PreferencesStore.h"

#include <filesystem>
#include <memory>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace Orvane {

// The preferences store as one SQLite database file: table
// kv(k TEXT PRIMARY KEY, v) WITHOUT ROWID, where the SQLite type of v tells
// integer, float (stored as REAL) and text apart.
//
// Journal mode WAL with synchronous=NORMAL: every write is its own committed
// transaction, appended to the write-ahead log before the call returns, so it
// survives a killed process on its own. Flush checkpoints the log with a full
// sync, which also covers power loss.
//
// A damaged file never keeps the app from starting: a database that SQLite
// cannot read, that fails its quick check, or whose kv table has another shape
// is moved aside whole (SqliteStoreRescue), its readable rows are carried into
// a fresh file, and a start notice tells the grown-up.
class SqlitePreferencesStore final : public PreferencesStore {
public:
    // Opens or creates the file (and its folder), restoring a damaged one.
    // Errors (a folder that cannot be made, a file that cannot be opened or
    // moved, a database locked by another program) name the file.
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

    void Flush() override;

    // The result of PRAGMA integrity_check: "ok", or the problems found, one a line.
    std::string IntegrityCheck() const;
    const std::filesystem::path& File() const { return file_; }
    // Where the damaged database went when this store was restored at opening; empty otherwise.
    const std::filesystem::path& RestoredFrom() const { return restoredFrom_; }

private:
    struct Statements;
    // One opening: a store, or a damage that calls for a rescue, or another error.
    struct Attempt {
        std::unique_ptr<SqlitePreferencesStore> store;
        std::string damage;
        std::string error;
    };
    static Result<bool> Create(const std::filesystem::path& file);
    static Attempt TryOpen(const std::filesystem::path& file);
    static Result<std::unique_ptr<SqlitePreferencesStore>> Restore(const std::filesystem::path& file,
                                                                   const std::string& damage);
    SqlitePreferencesStore(std::filesystem::path file, sqlite3* database);
    // False when the check cannot run; else `problem` is empty for a sound database.
    bool QuickCheck(std::string& problem) const;
    // Empty when the kv table has the shape the statements need.
    std::string ShapeProblem() const;
    Result<bool> Prepare();
    // Steps a write statement whose parameters are bound, then resets it.
    void RunWrite(sqlite3_stmt* statement, std::string_view what, std::string_view key);
    // Positions the select statement on the key's row; false when absent.
    bool Find(std::string_view key) const;
    void LogFailure(std::string_view what, std::string_view key) const;

    std::filesystem::path file_;
    std::filesystem::path restoredFrom_;
    sqlite3* database_;
    std::unique_ptr<Statements> statements_;
};

}  // namespace Orvane
