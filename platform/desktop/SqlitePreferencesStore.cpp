/*
 * Serves keys from an SQLite table with a layer of unwritten changes on top. Setters and deletes
 * record the change in pending_, and WriteAlone writes it at once unless a transaction is open, in
 * which case the outermost commit does. WritePending puts these changes and those of the joined
 * companions into one SQLite transaction, then settles them, or keeps them when the file is busy.
 * Reads ask pending_ first and the file second. The select statement is shared by the single-key
 * reads, so each must reset it when done.
 */
#include "platform/desktop/SqlitePreferencesStore.h"

#include "platform/core/Log.h"
#include "platform/desktop/SqliteStoreStatements.h"
#include "platform/services/StartNotices.h"

#include <sqlite3.h>

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

namespace Orvane {
namespace {

void BindKey(sqlite3_stmt* statement, std::string_view key) {
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
}

// The bound type is the stored type, and the getters check it: a key set as the integer 3 answers
// absent to GetFloat.
void BindValue(sqlite3_stmt* statement, const PendingWrites::Value& value) {
    if (const auto* number = std::get_if<std::int32_t>(&value)) {
        sqlite3_bind_int(statement, 2, *number);
    } else if (const auto* real = std::get_if<float>(&value)) {
        sqlite3_bind_double(statement, 2, *real);
    } else {
        const std::string& text = std::get<std::string>(value);
        sqlite3_bind_text(statement, 2, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
}

// Steps a write statement whose parameters are bound, then resets it; the step's code.
int Run(sqlite3_stmt* statement) {
    const int step = sqlite3_step(statement);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    // A finished write reports SQLITE_DONE. Turning it into SQLITE_OK lets callers compare with
    // one success code.
    return step == SQLITE_DONE ? SQLITE_OK : step;
}

// The low byte holds the primary code, so extended codes count as well: SQLITE_BUSY_SNAPSHOT is
// 517, and 517 & 0xff is 5, SQLITE_BUSY.
bool IsBusy(int code) { return (code & 0xff) == SQLITE_BUSY || (code & 0xff) == SQLITE_LOCKED; }

}  // namespace

SqlitePreferencesStore::SqlitePreferencesStore(std::filesystem::path file, sqlite3* database)
    : file_(std::move(file)), database_(database), statements_(std::make_unique<Statements>()) {}

SqlitePreferencesStore::~SqlitePreferencesStore() {
    // Closing is no frame: what a lock kept pending may wait longer now.
    if (HasPending() && database_) {
        sqlite3_busy_timeout(database_, 2000);
        WritePending();
    }
    // The statements go first, since sqlite3_close refuses to close a connection that still has
    // one.
    statements_.reset();
    sqlite3_close(database_);
}

void SqlitePreferencesStore::LogFailure(std::string_view what, std::string_view key) const {
    Log("preferences " + file_.string() + ": " + std::string(what) + " \"" + std::string(key) +
        "\" failed: " + sqlite3_errmsg(database_));
}

void SqlitePreferencesStore::ReportUnkept(const std::string& why) {
    if (reportedUnkept_) return;
    reportedUnkept_ = true;
    Log("preferences " + file_.string() + ": writes are refused (" + why + "); progress is not kept");
    StartNotices::Post(StartNotices::PROGRESS_NOT_KEPT);
}

int SqlitePreferencesStore::StepPending() {
    int code = SQLITE_OK;
    // The removal of all rows comes first, or it would wipe the values set after it. From here on
    // the first failing code skips whatever is left.
    if (pending_.ClearsAll()) code = Run(statements_->removeAll);
    for (const auto& [key, change] : pending_.Changes()) {
        if (code != SQLITE_OK) break;
        // A change without a value is a deletion.
        sqlite3_stmt* statement = change ? statements_->upsert : statements_->remove;
        BindKey(statement, key);
        if (change) BindValue(statement, *change);
        code = Run(statement);
    }
    for (Companion* companion : companions_) {
        if (code != SQLITE_OK) break;
        if (companion->HasPending()) code = companion->WritePending(database_);
    }
    return code;
}

// Companions count too, so a lesson appended with no key changed still starts a write.
bool SqlitePreferencesStore::HasPending() const {
    return !pending_.Empty() || std::any_of(companions_.begin(), companions_.end(),
                                            [](const Companion* c) { return c->HasPending(); });
}

// Pending changes are forgotten whether they were stored or refused. A busy file must not lead
// here, as its writes have to stay.
void SqlitePreferencesStore::Settle(bool stored) {
    pending_.Clear();
    for (Companion* companion : companions_) companion->Settled(stored);
}

// Ends in one of three ways: stored and settled, busy with everything still pending, or refused
// with everything dropped. Both of the last two return false, so a caller cannot tell from the
// result whether the writes may still succeed.
bool SqlitePreferencesStore::WritePending() {
    if (!HasPending()) return true;
    if (readOnly_) {
        Settle(false);
        return false;
    }
    // IMMEDIATE takes the write lock at the start, so another writer's lock shows up here and not
    // after some of the changes have been stepped.
    int code = sqlite3_exec(database_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (code == SQLITE_OK) code = StepPending();
    if (code == SQLITE_OK) code = sqlite3_exec(database_, "COMMIT", nullptr, nullptr, nullptr);
    if (code == SQLITE_OK) {
        Settle(true);
        return true;
    }
    // Copied before the ROLLBACK, which would replace the connection's message.
    const std::string why = sqlite3_errmsg(database_);
    // Autocommit is on when BEGIN failed or when SQLite has already rolled back by itself, as it
    // can on a full disk. There is then no transaction to end.
    if (!sqlite3_get_autocommit(database_)) sqlite3_exec(database_, "ROLLBACK", nullptr, nullptr, nullptr);
    // Nothing is settled here: the rollback undid the file's side, and the pending changes are
    // whole for another attempt.
    if (IsBusy(code)) {
        if (!reportedBusy_)
            Log("preferences " + file_.string() + ": the file is busy (" + why +
                "); the writes wait and go with the next one or the next retry");
        reportedBusy_ = true;
        return false;
    }
    Settle(false);
    ReportUnkept(why);
    return false;
}

void SqlitePreferencesStore::Join(Companion& companion) { companions_.push_back(&companion); }

void SqlitePreferencesStore::Leave(Companion& companion) {
    if (companion.HasPending() && depth_ > 0) {
        // Written now, they would go without the rest of the transaction.
        Log("preferences " + file_.string() +
            ": a companion left inside a transaction; its writes are dropped");
        companion.Settled(false);
    } else if (companion.HasPending()) {
        // The companion will not be there for a later retry, so this write waits up to two seconds
        // for a lock, and the short wait is put back afterwards.
        sqlite3_busy_timeout(database_, 2000);
        WritePending();
        sqlite3_busy_timeout(database_, BUSY_MILLISECONDS);
    }
    // Removed last, because WritePending reaches the companion only through this list.
    std::erase(companions_, &companion);
}

void SqlitePreferencesStore::WriteAlone() {
    if (depth_ == 0) WritePending();
}

void SqlitePreferencesStore::BeginTransaction() { ++depth_; }

// Only the outermost commit writes. After two begins, the first commit lowers the depth to 1 and
// returns true with nothing stored yet; the second reaches 0 and returns the real outcome. Called
// at depth 0, it just writes what is pending.
bool SqlitePreferencesStore::CommitTransaction() {
    if (depth_ > 0 && --depth_ > 0) return true;
    const bool stored = WritePending();
    // A Flush asked for inside the transaction runs now that the depth is 0. The flag is cleared
    // before the call, so it runs once.
    if (std::exchange(flushAfterCommit_, false)) Flush();
    return stored;
}

// On a hit the statement stays on its row for the caller to read the column, and the caller must
// reset it: a statement left on a row keeps a read transaction open. A failed read is logged and
// answers like an absent key.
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
    // A pending change outranks the file: one with a value means the key exists, one without means
    // it was deleted, even if its row is still stored.
    if (const PendingWrites::Change* change = pending_.Find(key)) return change->has_value();
    const bool found = Find(key);
    sqlite3_reset(statements_->select);
    return found;
}

// As in the other writers, the change is recorded before WriteAlone, so it is already visible to
// reads if the file is busy or a transaction is open.
void SqlitePreferencesStore::DeleteKey(std::string_view key) {
    pending_.Delete(key);
    WriteAlone();
}

void SqlitePreferencesStore::DeleteAll() {
    pending_.DeleteAll();
    WriteAlone();
}

void SqlitePreferencesStore::SetInt(std::string_view key, std::int32_t value) {
    pending_.Set(key, value);
    WriteAlone();
}

void SqlitePreferencesStore::SetFloat(std::string_view key, float value) {
    pending_.Set(key, value);
    WriteAlone();
}

void SqlitePreferencesStore::SetString(std::string_view key, std::string_view value) {
    pending_.Set(key, std::string(value));
    WriteAlone();
}

std::optional<std::int32_t> SqlitePreferencesStore::GetInt(std::string_view key) const {
    if (const PendingWrites::Change* change = pending_.Find(key))
        return PendingWrites::As<std::int32_t>(*change);
    std::optional<std::int32_t> value;
    // A stored integer past 32 bits answers absent, as on the web, instead of being cut to its low bits.
    if (Find(key) && sqlite3_column_type(statements_->select, 0) == SQLITE_INTEGER) {
        // Fetched as 64 bits so the range can be tested: 2147483648 is one past the largest value
        // and answers absent, where a cut to 32 bits would give -2147483648.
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
    if (const PendingWrites::Change* change = pending_.Find(key)) return PendingWrites::As<float>(*change);
    std::optional<float> value;
    // Only a REAL answers. An integer or text under this key is absent, not converted.
    if (Find(key) && sqlite3_column_type(statements_->select, 0) == SQLITE_FLOAT)
        value = static_cast<float>(sqlite3_column_double(statements_->select, 0));
    sqlite3_reset(statements_->select);
    return value;
}

std::optional<std::string> SqlitePreferencesStore::GetString(std::string_view key) const {
    if (const PendingWrites::Change* change = pending_.Find(key))
        return PendingWrites::As<std::string>(*change);
    std::optional<std::string> value;
    sqlite3_stmt* select = statements_->select;
    if (Find(key) && sqlite3_column_type(select, 0) == SQLITE_TEXT) {
        // The type check before this rules out NULL, so text can be used directly. It is copied
        // into value before the reset, which ends the life of SQLite's buffer.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
        value.emplace(text, static_cast<std::size_t>(sqlite3_column_bytes(select, 0)));
    }
    sqlite3_reset(select);
    return value;
}

std::vector<std::string> SqlitePreferencesStore::Keys() const {
    std::vector<std::string> stored;
    sqlite3_stmt* keys = statements_->keys;
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(keys)) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(keys, 0));
        stored.emplace_back(text, static_cast<std::size_t>(sqlite3_column_bytes(keys, 0)));
    }
    if (step != SQLITE_DONE) LogFailure("listing", "every key");
    sqlite3_reset(keys);
    // The file's keys are only the base: pending sets and deletes are applied to them, so the list
    // agrees with HasKey.
    return pending_.Apply(std::move(stored));
}

// Does nothing inside a transaction, where writing now would store half of it ahead of its commit.
void SqlitePreferencesStore::RetryPending() {
    if (depth_ == 0 && HasPending()) WritePending();
}

void SqlitePreferencesStore::Flush() {
    // Inside a transaction the writes must wait for its commit.
    if (depth_ > 0) {
        flushAfterCommit_ = true;
        return;
    }
    // The result is not needed: if the file is busy, the checkpoint still covers the commits made
    // earlier, and the new writes stay pending.
    WritePending();
    if (readOnly_) return;
    int logFrames = 0;
    int checkpointed = 0;
    // FULL waits for other writers through the busy timeout, copies the whole log into the
    // database file and syncs it. A lock that outlasts the timeout is logged as a failed flush.
    if (sqlite3_wal_checkpoint_v2(database_, nullptr, SQLITE_CHECKPOINT_FULL, &logFrames, &checkpointed) !=
        SQLITE_OK)
        LogFailure("flushing", "every key");
}

std::string SqlitePreferencesStore::IntegrityCheck() const {
    std::string report;
    // Called once per result row. Rows are joined by line breaks with none at the end, and
    // returning 0 lets the query go on.
    const auto collect = [](void* out, int columns, char** values, char**) {
        auto& text = *static_cast<std::string*>(out);
        if (!text.empty()) text += '\n';
        if (columns > 0 && values[0]) text += values[0];
        return 0;
    };
    char* message = nullptr;
    if (sqlite3_exec(database_, "PRAGMA integrity_check", collect, &report, &message) != SQLITE_OK) {
        // Replaces any rows collected before the failure, so a partial report is not taken for a
        // full one. SQLite allocated the message, so sqlite3_free must release it.
        report = std::string("integrity check failed: ") + (message ? message : "unknown error");
        sqlite3_free(message);
    }
    return report;
}

}  // namespace Orvane
