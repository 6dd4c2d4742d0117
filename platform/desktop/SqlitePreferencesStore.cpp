#include "platform/desktop/SqlitePreferencesStore.h"

#include "platform/Log.h"
#include "platform/desktop/SqliteConnection.h"

#include <sqlite3.h>

#include <cassert>
#include <string>

namespace Orvane {

struct SqlitePreferencesStore::Statements {
    sqlite3_stmt* select = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* remove = nullptr;
    sqlite3_stmt* removeAll = nullptr;

    ~Statements() {
        for (sqlite3_stmt* statement : {select, upsert, remove, removeAll}) sqlite3_finalize(statement);
    }
};

namespace {

constexpr const char* SETUP =
    "PRAGMA journal_mode=WAL;"
    "PRAGMA synchronous=NORMAL;"
    "CREATE TABLE IF NOT EXISTS kv(k TEXT PRIMARY KEY, v) WITHOUT ROWID;";

void BindKey(sqlite3_stmt* statement, std::string_view key) {
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
}

}  // namespace

Result<std::unique_ptr<SqlitePreferencesStore>> SqlitePreferencesStore::Open(const std::filesystem::path& file) {
    Result<sqlite3*> database = SqliteConnection::Open(file, SETUP, "not a usable preferences database");
    if (!database) return Error{database.ErrorMessage()};
    std::unique_ptr<SqlitePreferencesStore> store(new SqlitePreferencesStore(file, *database));
    if (Result<bool> prepared = store->Prepare(); !prepared) return Error{prepared.ErrorMessage()};
    return store;
}

SqlitePreferencesStore::SqlitePreferencesStore(std::filesystem::path file, sqlite3* database)
    : file_(std::move(file)), database_(database), statements_(std::make_unique<Statements>()) {}

SqlitePreferencesStore::~SqlitePreferencesStore() {
    statements_.reset();
    sqlite3_close(database_);
}

Result<bool> SqlitePreferencesStore::Prepare() {
    const std::pair<sqlite3_stmt**, const char*> sources[] = {
        {&statements_->select, "SELECT v FROM kv WHERE k = ?1"},
        {&statements_->upsert, "INSERT INTO kv(k, v) VALUES(?1, ?2) ON CONFLICT(k) DO UPDATE SET v = excluded.v"},
        {&statements_->remove, "DELETE FROM kv WHERE k = ?1"},
        {&statements_->removeAll, "DELETE FROM kv"},
    };
    for (const auto& [statement, sql] : sources) {
        if (sqlite3_prepare_v3(database_, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr) != SQLITE_OK)
            return Error{file_.string() + ": cannot prepare \"" + sql + "\": " + sqlite3_errmsg(database_)};
    }
    return true;
}

void SqlitePreferencesStore::LogFailure(std::string_view what, std::string_view key) const {
    Log("preferences " + file_.string() + ": " + std::string(what) + " \"" + std::string(key) +
        "\" failed: " + sqlite3_errmsg(database_));
}

void SqlitePreferencesStore::RunWrite(sqlite3_stmt* statement, std::string_view what, std::string_view key) {
    if (sqlite3_step(statement) != SQLITE_DONE) LogFailure(what, key);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
}

bool SqlitePreferencesStore::Find(std::string_view key) const {
    sqlite3_stmt* select = statements_->select;
    sqlite3_reset(select);
    BindKey(select, key);
    const int step = sqlite3_step(select);
    if (step == SQLITE_ROW) return true;
    if (step != SQLITE_DONE) LogFailure("reading", key);
    sqlite3_reset(select);
    return false;
}

bool SqlitePreferencesStore::HasKey(std::string_view key) const {
    const bool found = Find(key);
    sqlite3_reset(statements_->select);
    return found;
}

void SqlitePreferencesStore::DeleteKey(std::string_view key) {
    BindKey(statements_->remove, key);
    RunWrite(statements_->remove, "deleting", key);
}

void SqlitePreferencesStore::DeleteAll() { RunWrite(statements_->removeAll, "deleting", "every key"); }

void SqlitePreferencesStore::SetInt(std::string_view key, std::int32_t value) {
    BindKey(statements_->upsert, key);
    sqlite3_bind_int(statements_->upsert, 2, value);
    RunWrite(statements_->upsert, "writing", key);
}

void SqlitePreferencesStore::SetFloat(std::string_view key, float value) {
    BindKey(statements_->upsert, key);
    sqlite3_bind_double(statements_->upsert, 2, value);
    RunWrite(statements_->upsert, "writing", key);
}

void SqlitePreferencesStore::SetString(std::string_view key, std::string_view value) {
    BindKey(statements_->upsert, key);
    sqlite3_bind_text(statements_->upsert, 2, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    RunWrite(statements_->upsert, "writing", key);
}

std::optional<std::int32_t> SqlitePreferencesStore::GetInt(std::string_view key) const {
    std::optional<std::int32_t> value;
    if (Find(key) && sqlite3_column_type(statements_->select, 0) == SQLITE_INTEGER)
        value = static_cast<std::int32_t>(sqlite3_column_int64(statements_->select, 0));
    sqlite3_reset(statements_->select);
    return value;
}

std::optional<float> SqlitePreferencesStore::GetFloat(std::string_view key) const {
    std::optional<float> value;
    if (Find(key) && sqlite3_column_type(statements_->select, 0) == SQLITE_FLOAT)
        value = static_cast<float>(sqlite3_column_double(statements_->select, 0));
    sqlite3_reset(statements_->select);
    return value;
}

std::optional<std::string> SqlitePreferencesStore::GetString(std::string_view key) const {
    std::optional<std::string> value;
    sqlite3_stmt* select = statements_->select;
    if (Find(key) && sqlite3_column_type(select, 0) == SQLITE_TEXT) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
        value.emplace(text, static_cast<std::size_t>(sqlite3_column_bytes(select, 0)));
    }
    sqlite3_reset(select);
    return value;
}

void SqlitePreferencesStore::Flush() {
    int logFrames = 0;
    int checkpointed = 0;
    if (sqlite3_wal_checkpoint_v2(database_, nullptr, SQLITE_CHECKPOINT_FULL, &logFrames, &checkpointed) != SQLITE_OK)
        LogFailure("flushing", "every key");
}

std::string SqlitePreferencesStore::IntegrityCheck() const {
    std::string report;
    const auto collect = [](void* out, int columns, char** values, char**) {
        auto& text = *static_cast<std::string*>(out);
        if (!text.empty()) text += '\n';
        if (columns > 0 && values[0]) text += values[0];
        return 0;
    };
    char* message = nullptr;
    if (sqlite3_exec(database_, "PRAGMA integrity_check", collect, &report, &message) != SQLITE_OK) {
        report = std::string("integrity check failed: ") + (message ? message : "unknown error");
        sqlite3_free(message);
    }
    return report;
}

}  // namespace Orvane
