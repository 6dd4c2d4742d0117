// Opening a SqlitePreferencesStore: creating, checking, restoring a damaged
// file, and falling back to a store that refuses writes.
#include "platform/core/Log.h"
#include "platform/desktop/SqliteHistoryTable.h"
#include "platform/desktop/SqlitePreferencesStore.h"
#include "platform/desktop/SqliteStoreStatements.h"
#include "platform/services/StartNotices.h"

#include <sqlite3.h>

#include <string>
#include <system_error>

namespace Orvane {
namespace {

// Run on each writable opening, not just the first. IF NOT EXISTS leaves a kv table of any shape
// as it is, which is why ShapeProblem has to look at it afterwards.
constexpr const char* SETUP =
    "PRAGMA journal_mode=WAL;"
    "PRAGMA synchronous=NORMAL;"
    "CREATE TABLE IF NOT EXISTS kv(k TEXT PRIMARY KEY, v) WITHOUT ROWID;";

// The files SQLite keeps beside a database in WAL mode.
constexpr const char* COMPANIONS[] = {"", "-wal", "-shm"};

// Appends to the file name itself: "prefs.db" with "-wal" gives "prefs.db-wal", where the /
// operator would name a child of it.
std::filesystem::path WithSuffix(const std::filesystem::path& file, const char* suffix) {
    std::filesystem::path named = file;
    named += suffix;
    return named;
}

// A replacement is built under PART and renamed to BUILT once it is complete.
constexpr const char* PART = ".new.part";
// A file under this name is by definition complete, so FinishReplace may move it into place
// without checking it. Nothing but a closed, committed database may be renamed to it.
constexpr const char* BUILT = ".new";

// The practice history's rows, renumbered in their order, into a fresh database's open transaction.
int InsertHistory(sqlite3* database, const std::vector<std::string>& history) {
    // Runs inside the caller's transaction and neither commits nor rolls back. On any code but
    // SQLITE_OK the caller throws the whole database away.
    int code = sqlite3_exec(database, SQLITE_HISTORY_TABLE, nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    if (code == SQLITE_OK)
        code = sqlite3_prepare_v2(database, "INSERT INTO history(record) VALUES(?1)", -1, &insert, nullptr);
    for (const std::string& record : history) {
        // Also covers a failed table creation or prepare: insert is then still null, and the
        // sqlite3_finalize below accepts null.
        if (code != SQLITE_OK) break;
        sqlite3_bind_text(insert, 1, record.data(), static_cast<int>(record.size()), SQLITE_TRANSIENT);
        // The error code is read before the reset, while it still belongs to this step.
        code = sqlite3_step(insert) == SQLITE_DONE ? SQLITE_OK : sqlite3_errcode(database);
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    return code;
}

// Deletes the database and both companions. A file that is not there is no error for remove, so
// this can be called whether or not anything was left behind.
void RemoveDatabase(const std::filesystem::path& file) {
    for (const char* companion : COMPANIONS) {
        std::error_code ignored;
        std::filesystem::remove(WithSuffix(file, companion), ignored);
    }
}

}  // namespace

// Failures do not come back as an Error from here: each path ends in a working store, if need be
// one that refuses writes and carries the reason.
Result<std::unique_ptr<SqlitePreferencesStore>> SqlitePreferencesStore::Open(
    const std::filesystem::path& file) {
    std::error_code error;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
    if (error)
        return OpenUnwritable(file,
                              file.parent_path().string() + ": cannot create folder: " + error.message());
    // Has to come before the file is looked at. If a run stopped after building the replacement
    // but before moving it, the file may be missing or still damaged; creating an empty store
    // first would rename it over the finished one and lose the restored rows.
    if (Result<bool> finished = FinishReplace(file); !finished)
        return OpenUnwritable(file, finished.ErrorMessage());
    // SQLite would take an empty file for a new database; the store never leaves one (see
    // Replace), so it was cut to nothing and the grown-up must hear of it.
    if (std::filesystem::is_regular_file(file, error) && std::filesystem::file_size(file, error) == 0 &&
        !error)
        return Restore(file, file.string() + ": the file is empty");
    // Even an empty store is built aside and renamed, so a run that stops halfway leaves no
    // half-made file under the real name.
    if (!std::filesystem::exists(file, error))
        if (Result<bool> created = Replace(file, {}, {}); !created)
            return OpenUnwritable(file, created.ErrorMessage());
    Attempt opened = TryOpen(file);
    if (opened.store) return std::move(opened.store);
    // An error without damage, such as a lock or a write-protected file, says nothing against the
    // contents, so the file is not rescued or replaced.
    if (opened.damage.empty()) return OpenUnwritable(file, opened.error);
    return Restore(file, opened.damage);
}

// Builds a whole database under PART, closes it, renames it to BUILT and lets FinishReplace put it
// in place. A stop before the first rename leaves a part that the next opening deletes; a stop
// after it leaves a finished file that the next opening moves.
Result<bool> SqlitePreferencesStore::Replace(const std::filesystem::path& file,
                                             const std::vector<SqliteStoreRescue::Row>& rows,
                                             const std::vector<std::string>& history) {
    const std::filesystem::path part = WithSuffix(file, PART);
    // A part left by an earlier attempt would otherwise be opened with its old rows still in it.
    RemoveDatabase(part);
    Attempt made = TryOpen(part);
    if (!made.store) return Error{made.error.empty() ? made.damage : made.error};
    // Both pointers belong to made.store and are dead once it is reset below.
    sqlite3* database = made.store->database_;
    sqlite3_stmt* upsert = made.store->statements_->upsert;
    int code = sqlite3_exec(database, "BEGIN", nullptr, nullptr, nullptr);
    for (const SqliteStoreRescue::Row& row : rows) {
        if (code != SQLITE_OK) break;
        sqlite3_bind_text(upsert, 1, row.key.data(), static_cast<int>(row.key.size()), SQLITE_TRANSIENT);
        // Binds the stored value itself, so an integer stays an integer and a blob a blob.
        sqlite3_bind_value(upsert, 2, row.value.get());
        code = sqlite3_step(upsert) == SQLITE_DONE ? SQLITE_OK : sqlite3_errcode(database);
        sqlite3_reset(upsert);
    }
    // The history table is only created when there are rows for it.
    if (code == SQLITE_OK && !history.empty()) code = InsertHistory(database, history);
    if (code == SQLITE_OK) code = sqlite3_exec(database, "COMMIT", nullptr, nullptr, nullptr);
    // Copied now because the message lives in the connection, which is closed next.
    const std::string why = sqlite3_errmsg(database);
    // Closing the last connection moves the log into the file and deletes it.
    made.store.reset();
    std::error_code error;
    // Only the main file is renamed. A log still beside it could hold committed rows that would be
    // left behind, so that counts as a failure too.
    if (code != SQLITE_OK || std::filesystem::exists(WithSuffix(part, "-wal"), error)) {
        RemoveDatabase(part);
        return Error{file.string() + ": cannot build a fresh store: " + why};
    }
    std::filesystem::rename(part, WithSuffix(file, BUILT), error);
    if (error) {
        RemoveDatabase(part);
        return Error{file.string() + ": cannot build a fresh store: " + error.message()};
    }
    return FinishReplace(file);
}

// Completes a pending replacement and does nothing if there is none, so it can be called on every
// opening. An error leaves BUILT where it is, and the next opening tries again.
Result<bool> SqlitePreferencesStore::FinishReplace(const std::filesystem::path& file) {
    RemoveDatabase(WithSuffix(file, PART));
    const std::filesystem::path built = WithSuffix(file, BUILT);
    std::error_code error;
    if (!std::filesystem::exists(built, error)) return true;
    // The damaged file's log is kept aside already; left here it would be replayed into the fresh file.
    for (const char* companion : {"-wal", "-shm"}) {
        std::filesystem::remove(WithSuffix(file, companion), error);
        if (error)
            return Error{WithSuffix(file, companion).string() + ": cannot be removed: " + error.message()};
    }
    // Gives the name to the new file. A hard link made by the rescue still holds the damaged bytes
    // under the aside name.
    std::filesystem::rename(built, file, error);
    if (error) return Error{file.string() + ": cannot be replaced: " + error.message()};
    return true;
}

// Ends in one of three ways: store is set, damage says the contents need a rescue, or error says
// the file could not be used but should be left alone.
SqlitePreferencesStore::Attempt SqlitePreferencesStore::TryOpen(const std::filesystem::path& file) {
    Attempt attempt;
    sqlite3* database = nullptr;
    const int opened =
        sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // Takes the handle before anything is checked, so that each early return gives it up with the
    // store. SQLite usually hands out a handle even when opening fails, and fail reads its message
    // from there.
    std::unique_ptr<SqlitePreferencesStore> store(new SqlitePreferencesStore(file, database));
    // Only damage calls for a rescue; a locked or unreachable file stays an error and is left alone.
    const auto fail = [&](const std::string& what) {
        // The low byte is the primary code: SQLITE_CORRUPT_INDEX, 779, becomes 11, which is
        // SQLITE_CORRUPT.
        const int code = sqlite3_extended_errcode(database) & 0xff;
        const std::string text = what + ": " + sqlite3_errmsg(database);
        (code == SQLITE_CORRUPT || code == SQLITE_NOTADB ? attempt.damage : attempt.error) = text;
        return std::move(attempt);
    };
    if (opened != SQLITE_OK) return fail(file.string() + ": cannot open");
    // Opening is no frame, and another instance's checkpoint may hold the file for a moment.
    sqlite3_busy_timeout(database, 2000);
    if (sqlite3_exec(database, SETUP, nullptr, nullptr, nullptr) != SQLITE_OK)
        return fail(file.string() + ": not a usable preferences database");
    std::string problem;
    // False means the check could not run, and the error code decides between damage and error. A
    // check that ran and found something fills problem instead.
    if (!store->CheckIntegrity(problem)) return fail(file.string() + ": integrity check failed");
    if (problem.empty()) problem = store->ShapeProblem();
    if (!problem.empty()) {
        attempt.damage = file.string() + ": " + problem;
        return attempt;
    }
    if (Result<bool> prepared = store->Prepare(); !prepared) return fail(prepared.ErrorMessage());
    // SQLite opens a write-protected file read only even when asked for read and write, so success
    // so far does not prove that writes will work.
    if (sqlite3_db_readonly(database, "main") == 1) {
        attempt.error = file.string() + ": the file is read only";
        return attempt;
    }
    // Replaces the two-second wait of the opening with the store's regular one.
    sqlite3_busy_timeout(database, BUSY_MILLISECONDS);
    attempt.store = std::move(store);
    return attempt;
}

std::unique_ptr<SqlitePreferencesStore> SqlitePreferencesStore::OpenUnwritable(
    const std::filesystem::path& file, const std::string& reason) {
    // Opening alone does not read the file, so it takes a query to learn whether kv is there and
    // readable.
    const auto usable = [](sqlite3* database) {
        return sqlite3_exec(database, "SELECT count(*) FROM kv", nullptr, nullptr, nullptr) == SQLITE_OK;
    };
    sqlite3* database = nullptr;
    if (sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK ||
        !usable(database)) {
        // A failed opening can still leave a handle that must be closed; null is accepted as well.
        sqlite3_close(database);
        database = nullptr;
        sqlite3_open(":memory:", &database);
        sqlite3_exec(database, SETUP, nullptr, nullptr, nullptr);
    }
    std::unique_ptr<SqlitePreferencesStore> store(new SqlitePreferencesStore(file, database));
    store->readOnly_ = true;
    // The second call cannot recurse again: an empty memory database has no kv, so it takes the
    // fallback above, where SETUP creates the expected table.
    if (!store->ShapeProblem().empty() || !store->Prepare()) {
        // A readable file of another shape: play on an empty store instead.
        store.reset();
        return OpenUnwritable(":memory:", reason);
    }
    store->ReportUnkept(reason);
    return store;
}

// Returns whether the check could run, not whether the database is sound; findings go into
// problem, which is left untouched when there are none.
bool SqlitePreferencesStore::CheckIntegrity(std::string& problem) const {
    // quick_check misses keys out of order, after which lookups miss rows that are there.
    std::string check = "ok";
    const auto first = [](void* out, int columns, char** values, char**) {
        if (columns > 0 && values[0]) *static_cast<std::string*>(out) = values[0];
        return 1;  // the first line says whether there is anything wrong
    };
    const int checked = sqlite3_exec(database_, "PRAGMA integrity_check", first, &check, nullptr);
    // The callback stops after one line by returning 1, which sqlite3_exec reports as
    // SQLITE_ABORT, so that code is the normal outcome here.
    if (checked != SQLITE_OK && checked != SQLITE_ABORT) return false;
    if (check != "ok") problem = "integrity check: " + check;
    return true;
}

std::string SqlitePreferencesStore::ShapeProblem() const {
    // The key must be the primary key of a two-column table, or the upsert cannot work.
    std::string shape;
    // Called once per column of kv. Joining name and pk gives "k,1,v,0," for the expected table,
    // as pk is the 1-based place in the primary key and 0 outside it.
    const auto columns = [](void* out, int count, char** values, char** names) {
        auto& text = *static_cast<std::string*>(out);
        for (int i = 0; i < count; ++i)
            if (std::string_view(names[i]) == "name" || std::string_view(names[i]) == "pk")
                text += std::string(values[i] ? values[i] : "") + ",";
        return 0;
    };
    if (sqlite3_exec(database_, "PRAGMA table_info(kv)", columns, &shape, nullptr) != SQLITE_OK)
        return "cannot read the shape of table kv: " + std::string(sqlite3_errmsg(database_));
    // A missing table yields no rows and so an empty shape, which is refused here too. Declared
    // types are not compared.
    if (shape != "k,1,v,0,") return "table kv has another shape than kv(k TEXT PRIMARY KEY, v)";
    return "";
}

// The rescue must finish before Replace, which deletes the damaged log and takes over the file's
// name. If either fails, the player gets an unwritable store with both reasons joined.
Result<std::unique_ptr<SqlitePreferencesStore>> SqlitePreferencesStore::Restore(
    const std::filesystem::path& file, const std::string& damage) {
    Log("preferences " + damage + "; keeping it aside and restoring what can be read");
    Result<SqliteStoreRescue::Rescued> rescued = SqliteStoreRescue::Rescue(file);
    if (!rescued) return OpenUnwritable(file, damage + "; " + rescued.ErrorMessage());
    if (Result<bool> replaced = Replace(file, rescued->rows, rescued->history); !replaced)
        return OpenUnwritable(file, damage + "; " + replaced.ErrorMessage());
    // Replace closed its own connection before renaming, so the file is opened anew under its real
    // name.
    Attempt fresh = TryOpen(file);
    if (!fresh.store) return OpenUnwritable(file, fresh.error.empty() ? fresh.damage : fresh.error);
    fresh.store->Flush();
    fresh.store->restoredFrom_ = rescued->aside;
    Log("preferences " + file.string() + ": " + std::to_string(rescued->rows.size()) + " readable keys and " +
        std::to_string(rescued->history.size()) +
        " practice history rows restored; the damaged file is kept as " + rescued->aside.string());
    StartNotices::Post(StartNotices::PROGRESS_RESTORED);
    return std::move(fresh.store);
}

// Needs kv to exist with columns k and v, since SQLite compiles against the schema. After a
// failure the statements already made stay in statements_, whose destructor finalizes them along
// with the null ones.
Result<bool> SqlitePreferencesStore::Prepare() {
    const std::pair<sqlite3_stmt**, const char*> sources[] = {
        {&statements_->select, "SELECT v FROM kv WHERE k = ?1"},
        {&statements_->upsert,
         "INSERT INTO kv(k, v) VALUES(?1, ?2) ON CONFLICT(k) DO UPDATE SET v = excluded.v"},
        {&statements_->remove, "DELETE FROM kv WHERE k = ?1"},
        {&statements_->removeAll, "DELETE FROM kv"},
        {&statements_->keys, "SELECT k FROM kv"},
    };
    for (const auto& [statement, sql] : sources) {
        if (sqlite3_prepare_v3(database_, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr) !=
            SQLITE_OK)
            return Error{file_.string() + ": cannot prepare \"" + sql + "\": " + sqlite3_errmsg(database_)};
    }
    return true;
}

}  // namespace Orvane
