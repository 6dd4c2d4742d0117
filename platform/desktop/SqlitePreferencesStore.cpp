#include "platform/desktop/SqlitePreferencesStore.h"

#include "platform/core/Log.h"
#include "platform/desktop/SqliteStoreRescue.h"
#include "platform/services/StartNotices.h"

#include <sqlite3.h>

#include <cassert>
#include <limits>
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

Result<std::unique_ptr<SqlitePreferencesStore>> SqlitePreferencesStore::Open(
    const std::filesystem::path& file) {
    std::error_code error;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
    if (error) return Error{file.parent_path().string() + ": cannot create folder: " + error.message()};
    // SQLite would take an empty file for a new database; the store never leaves one (see
    // Create), so it was cut to nothing and the grown-up must hear of it.
    if (std::filesystem::exists(file, error) && std::filesystem::file_size(file, error) == 0 && !error)
        return Restore(file, file.string() + ": the file is empty");
    if (!std::filesystem::exists(file, error))
        if (Result<bool> created = Create(file); !created) return Error{created.ErrorMessage()};
    Attempt opened = TryOpen(file);
    if (opened.store) return std::move(opened.store);
    if (opened.damage.empty()) return Error{opened.error};
    return Restore(file, opened.damage);
}

Result<bool> SqlitePreferencesStore::Create(const std::filesystem::path& file) {
    // Set up under another name and moved into place whole, so that a crash
    // while creating never leaves an empty file under the store's name.
    std::filesystem::path fresh = file;
    fresh += ".new";
    std::error_code error;
    std::filesystem::remove(fresh, error);
    Attempt made = TryOpen(fresh);
    if (!made.store) return Error{made.error.empty() ? made.damage : made.error};
    made.store.reset();
    std::filesystem::rename(fresh, file, error);
    if (error) return Error{file.string() + ": cannot be created: " + error.message()};
    return true;
}

SqlitePreferencesStore::Attempt SqlitePreferencesStore::TryOpen(const std::filesystem::path& file) {
    Attempt attempt;
    sqlite3* database = nullptr;
    const int opened =
        sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    std::unique_ptr<SqlitePreferencesStore> store(new SqlitePreferencesStore(file, database));
    // Only damage calls for a rescue; a locked or unreachable file stays an error and is left alone.
    const auto fail = [&](const std::string& what) {
        const int code = sqlite3_extended_errcode(database) & 0xff;
        const std::string text = what + ": " + sqlite3_errmsg(database);
        (code == SQLITE_CORRUPT || code == SQLITE_NOTADB ? attempt.damage : attempt.error) = text;
        return std::move(attempt);
    };
    if (opened != SQLITE_OK) return fail(file.string() + ": cannot open");
    sqlite3_busy_timeout(database, 2000);
    if (sqlite3_exec(database, SETUP, nullptr, nullptr, nullptr) != SQLITE_OK)
        return fail(file.string() + ": not a usable preferences database");
    std::string problem;
    if (!store->QuickCheck(problem)) return fail(file.string() + ": quick check failed");
    if (problem.empty()) problem = store->ShapeProblem();
    if (!problem.empty()) {
        attempt.damage = file.string() + ": " + problem;
        return attempt;
    }
    if (Result<bool> prepared = store->Prepare(); !prepared) return fail(prepared.ErrorMessage());
    attempt.store = std::move(store);
    return attempt;
}

bool SqlitePreferencesStore::QuickCheck(std::string& problem) const {
    std::string check = "ok";
    const auto first = [](void* out, int columns, char** values, char**) {
        if (columns > 0 && values[0]) *static_cast<std::string*>(out) = values[0];
        return 1;  // the first line says whether there is anything wrong
    };
    const int checked = sqlite3_exec(database_, "PRAGMA quick_check", first, &check, nullptr);
    if (checked != SQLITE_OK && checked != SQLITE_ABORT) return false;
    if (check != "ok") problem = "quick check: " + check;
    return true;
}

std::string SqlitePreferencesStore::ShapeProblem() const {
    // The key must be the primary key of a two-column table, or the upsert cannot work.
    std::string shape;
    const auto columns = [](void* out, int count, char** values, char** names) {
        auto& text = *static_cast<std::string*>(out);
        for (int i = 0; i < count; ++i)
            if (std::string_view(names[i]) == "name" || std::string_view(names[i]) == "pk")
                text += std::string(values[i] ? values[i] : "") + ",";
        return 0;
    };
    if (sqlite3_exec(database_, "PRAGMA table_info(kv)", columns, &shape, nullptr) != SQLITE_OK)
        return "cannot read the shape of table kv: " + std::string(sqlite3_errmsg(database_));
    if (shape != "k,1,v,0,") return "table kv has another shape than kv(k TEXT PRIMARY KEY, v)";
    return "";
}

Result<std::unique_ptr<SqlitePreferencesStore>> SqlitePreferencesStore::Restore(
    const std::filesystem::path& file, const std::string& damage) {
    Log("preferences " + damage + "; moving it aside and restoring what can be read");
    Result<SqliteStoreRescue::Rescued> rescued = SqliteStoreRescue::Rescue(file);
    if (!rescued) return Error{damage + "; " + rescued.ErrorMessage()};
    if (Result<bool> created = Create(file); !created) return Error{created.ErrorMessage()};
    Attempt fresh = TryOpen(file);
    if (!fresh.store) return Error{fresh.error.empty() ? fresh.damage : fresh.error};
    SqlitePreferencesStore& store = *fresh.store;
    sqlite3_exec(store.database_, "BEGIN", nullptr, nullptr, nullptr);
    for (const SqliteStoreRescue::Row& row : rescued->rows) {
        BindKey(store.statements_->upsert, row.key);
        sqlite3_bind_value(store.statements_->upsert, 2, row.value.get());
        store.RunWrite(store.statements_->upsert, "restoring", row.key);
    }
    if (sqlite3_exec(store.database_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
        store.LogFailure("restoring", "every key");
    store.Flush();
    store.restoredFrom_ = rescued->aside;
    Log("preferences " + file.string() + ": " + std::to_string(rescued->rows.size()) +
        " readable keys restored; the damaged file is kept as " + rescued->aside.string());
    StartNotices::Post(StartNotices::PROGRESS_RESTORED);
    return std::move(fresh.store);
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
        {&statements_->upsert,
         "INSERT INTO kv(k, v) VALUES(?1, ?2) ON CONFLICT(k) DO UPDATE SET v = excluded.v"},
        {&statements_->remove, "DELETE FROM kv WHERE k = ?1"},
        {&statements_->removeAll, "DELETE FROM kv"},
    };
    for (const auto& [statement, sql] : sources) {
        if (sqlite3_prepare_v3(database_, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr) !=
            SQLITE_OK)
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
    // A stored integer past 32 bits answers absent, as on the web, instead of being cut to its low bits.
    if (Find(key) && sqlite3_column_type(statements_->select, 0) == SQLITE_INTEGER) {
        const sqlite3_int64 stored = sqlite3_column_int64(statements_->select, 0);
        if (stored >= std::numeric_limits<std::int32_t>::min() &&
            stored <= std::numeric_limits<std::int32_t>::max())
            value = static_cast<std::int32_t>(stored);
        else
            Log("preferences " + file_.string() + ": \"" + std::string(key) + "\" holds " +
                std::to_string(stored) + ", past 32 bits; read as absent");
    }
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
    if (sqlite3_wal_checkpoint_v2(database_, nullptr, SQLITE_CHECKPOINT_FULL, &logFrames, &checkpointed) !=
        SQLITE_OK)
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
