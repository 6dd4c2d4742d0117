#pragma once

#include "platform/PreferencesStore.h"
#include "platform/Result.h"

#include <filesystem>
#include <memory>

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
class SqlitePreferencesStore final : public PreferencesStore {
public:
    // Opens or creates the file (and its folder). Errors name the file.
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

private:
    struct Statements;
    SqlitePreferencesStore(std::filesystem::path file, sqlite3* database);
    Result<bool> Prepare();
    // Steps a write statement whose parameters are bound, then resets it.
    void RunWrite(sqlite3_stmt* statement, std::string_view what, std::string_view key);
    // Positions the select statement on the key's row; false when absent.
    bool Find(std::string_view key) const;
    void LogFailure(std::string_view what, std::string_view key) const;

    std::filesystem::path file_;
    sqlite3* database_;
    std::unique_ptr<Statements> statements_;
};

}  // namespace Orvane
