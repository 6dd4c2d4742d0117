/*
 * Holds new lessons and a pending clear in memory until the preferences store writes them in its
 * own transaction. Append and Clear only record the change and tell the store, which calls back
 * WritePending and, once the outcome is final, Settled. Reads combine the rows in the file with
 * the lessons still waiting, so callers see a lesson as soon as it is appended. While a clear is
 * pending, the stored rows count as gone.
 */
#include "platform/desktop/SqlitePracticeHistory.h"

#include "platform/core/Log.h"
#include "platform/desktop/SqliteHistoryTable.h"
#include "platform/services/PracticeRecordText.h"

#include <sqlite3.h>

#include <string>

namespace Orvane {
namespace {

// A statement finalized when it goes out of scope.
struct Statement {
    // Null when the SQL could not be prepared, so users check it before stepping. Finalizing null
    // does nothing.
    sqlite3_stmt* handle = nullptr;
    Statement(sqlite3* database, const char* sql) {
        if (sqlite3_prepare_v2(database, sql, -1, &handle, nullptr) != SQLITE_OK) handle = nullptr;
    }
    ~Statement() { sqlite3_finalize(handle); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
};

}  // namespace

SqlitePracticeHistory::SqlitePracticeHistory(SqlitePreferencesStore& store) : store_(store) {
    // A store that refuses writes reads an older file's table or none; writes make it when missing.
    if (store_.Writable()) sqlite3_exec(store_.Database(), SQLITE_HISTORY_TABLE, nullptr, nullptr, nullptr);
    store_.Join(*this);
}

// Leave can call back into WritePending and Settled, so it runs here in the body, while the
// members still exist.
SqlitePracticeHistory::~SqlitePracticeHistory() { store_.Leave(*this); }

void SqlitePracticeHistory::Append(const PracticeRecord& record) {
    appended_.push_back(record);
    store_.CompanionChanged();
}

void SqlitePracticeHistory::Clear() {
    // Lessons still waiting are dropped too, but later ones are kept: append A, clear, append B
    // ends with B alone.
    appended_.clear();
    clears_ = true;
    store_.CompanionChanged();
}

int SqlitePracticeHistory::WritePending(sqlite3* database) {
    // Made again inside the transaction, because the constructor ignores a failure to make it. The
    // delete comes before the inserts, or it would take the new lessons with it.
    int code = sqlite3_exec(database, SQLITE_HISTORY_TABLE, nullptr, nullptr, nullptr);
    if (code == SQLITE_OK && clears_)
        code = sqlite3_exec(database, "DELETE FROM history", nullptr, nullptr, nullptr);
    if (code != SQLITE_OK || appended_.empty()) return code;
    Statement insert(database, "INSERT INTO history(record) VALUES(?1)");
    if (!insert.handle) return sqlite3_errcode(database);
    for (const PracticeRecord& record : appended_) {
        const std::string line = PracticeRecordText::Write(record);
        sqlite3_bind_text(insert.handle, 1, line.data(), static_cast<int>(line.size()), SQLITE_TRANSIENT);
        const int step = sqlite3_step(insert.handle);
        // The step's code is saved and the statement reset before the check, so the next lesson
        // can be bound and a failure leaves no statement running.
        sqlite3_reset(insert.handle);
        // A lesson that fails makes the store roll back the whole transaction, the lessons before
        // it included.
        if (step != SQLITE_DONE) return step;
    }
    return SQLITE_OK;
}

void SqlitePracticeHistory::Settled(bool stored) {
    if (!stored && HasPending())
        Log("practice history: " + std::to_string(appended_.size()) + " lessons not kept");
    // Emptied on either outcome: stored lessons would otherwise be written and counted twice, and
    // refused ones are given up.
    appended_.clear();
    clears_ = false;
}

std::vector<std::string> SqlitePracticeHistory::StoredLines() const {
    std::vector<std::string> lines;
    if (clears_) return lines;
    Statement select(store_.Database(), "SELECT record FROM history ORDER BY n");
    if (!select.handle) return lines;
    while (sqlite3_step(select.handle) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select.handle, 0));
        // A NULL record has zero bytes, so the empty literal is never read past its end.
        lines.emplace_back(text ? text : "",
                           static_cast<std::size_t>(sqlite3_column_bytes(select.handle, 0)));
    }
    return lines;
}

std::vector<PracticeRecord> SqlitePracticeHistory::Read() const {
    std::vector<PracticeRecord> records;
    for (const std::string& line : StoredLines()) {
        Result<PracticeRecord> record = PracticeRecordText::Read(line);
        if (record)
            records.push_back(std::move(record).Value());
        else
            Log("practice history: a lesson left out: " + record.ErrorMessage());
    }
    // The waiting lessons come last, the order they will have once stored.
    records.insert(records.end(), appended_.begin(), appended_.end());
    return records;
}

// Counts rows without parsing them, so the result can exceed the size of Read when a row does not
// parse.
std::size_t SqlitePracticeHistory::Count() const {
    std::size_t stored = 0;
    if (!clears_) {
        Statement count(store_.Database(), "SELECT count(*) FROM history");
        if (count.handle && sqlite3_step(count.handle) == SQLITE_ROW)
            stored = static_cast<std::size_t>(sqlite3_column_int64(count.handle, 0));
    }
    return stored + appended_.size();
}

}  // namespace Orvane
