/*
 * Appends analytics events to an SQLite table and reads them back in the order they were written.
 * Open gets a connection on which the table exists, hands it to a new object and has Prepare
 * compile an insert and a select that live as long as that object. Append and Events reuse these
 * statements, so each ends with a reset that readies its statement for the next call. No
 * transaction is opened here, so each insert commits on its own.
 */
#include "platform/desktop/SqliteAnalytics.h"

#include "platform/core/Log.h"
#include "platform/desktop/SqliteConnection.h"

#include <sqlite3.h>

#include <string>

namespace Orvane {
namespace {

// Run at each opening, hence IF NOT EXISTS. parameter and value may be NULL, which is how an event
// without a parameter is stored.
constexpr const char* SETUP =
    "PRAGMA journal_mode=WAL;"
    "PRAGMA synchronous=NORMAL;"
    "CREATE TABLE IF NOT EXISTS events(seq INTEGER PRIMARY KEY AUTOINCREMENT, time REAL NOT NULL,"
    " name TEXT NOT NULL, parameter TEXT, value INTEGER);";

void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
    // The text is fetched before its byte count, as SQLite may convert the value first. A NULL
    // column gives an empty string.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column)))
                : std::string();
}

}  // namespace

Result<std::unique_ptr<SqliteAnalytics>> SqliteAnalytics::Open(const std::filesystem::path& file) {
    Result<sqlite3*> database = SqliteConnection::Open(file, SETUP, "cannot keep an event log");
    if (!database) return Error{database.ErrorMessage()};
    // From here the object owns the connection, so a failing Prepare closes it through the
    // destructor.
    std::unique_ptr<SqliteAnalytics> log(new SqliteAnalytics(file, *database));
    if (Result<bool> prepared = log->Prepare(); !prepared) return Error{prepared.ErrorMessage()};
    return log;
}

SqliteAnalytics::SqliteAnalytics(std::filesystem::path file, sqlite3* database)
    : file_(std::move(file)), database_(database) {}

SqliteAnalytics::~SqliteAnalytics() {
    // Statements go before the connection: sqlite3_close refuses while one is left. Finalizing a
    // null statement, as after a failed Prepare, does nothing.
    sqlite3_finalize(insert_);
    sqlite3_finalize(selectAll_);
    sqlite3_close(database_);
}

Result<bool> SqliteAnalytics::Prepare() {
    const std::pair<sqlite3_stmt**, const char*> sources[] = {
        {&insert_, "INSERT INTO events(time, name, parameter, value) VALUES(?1, ?2, ?3, ?4)"},
        {&selectAll_, "SELECT time, name, parameter, value FROM events ORDER BY seq"},
    };
    for (const auto& [statement, sql] : sources) {
        if (sqlite3_prepare_v3(database_, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr) !=
            SQLITE_OK)
            return Error{file_.string() + ": cannot prepare \"" + sql + "\": " + sqlite3_errmsg(database_)};
    }
    return true;
}

void SqliteAnalytics::LogFailure(std::string_view what) const {
    Log("event log " + file_.string() + ": " + std::string(what) + " failed: " + sqlite3_errmsg(database_));
}

void SqliteAnalytics::Append(const AnalyticsEvent& event) {
    sqlite3_bind_double(insert_, 1, event.time);
    BindText(insert_, 2, event.name);
    // Without a value, parameters 3 and 4 stay unbound and SQLite stores NULL in both columns.
    if (event.parameterValue) {
        BindText(insert_, 3, event.parameterName);
        sqlite3_bind_int(insert_, 4, *event.parameterValue);
    }
    if (sqlite3_step(insert_) != SQLITE_DONE) LogFailure("writing \"" + event.name + "\"");
    sqlite3_reset(insert_);
    // A reset keeps the bindings, so without this an event with no parameter would be stored with
    // the previous event's.
    sqlite3_clear_bindings(insert_);
}

std::vector<AnalyticsEvent> SqliteAnalytics::Events() const {
    std::vector<AnalyticsEvent> events;
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(selectAll_)) == SQLITE_ROW) {
        AnalyticsEvent& event = events.emplace_back();
        event.time = sqlite3_column_double(selectAll_, 0);
        event.name = ColumnText(selectAll_, 1);
        // The type of value decides: on NULL the event keeps no parameter at all, not a zero.
        if (sqlite3_column_type(selectAll_, 3) == SQLITE_INTEGER) {
            event.parameterName = ColumnText(selectAll_, 2);
            event.parameterValue = static_cast<std::int32_t>(sqlite3_column_int64(selectAll_, 3));
        }
    }
    // Any code but SQLITE_ROW ends the loop, and only SQLITE_DONE means the end of the table.
    // After a failure the rows read so far are still returned.
    if (step != SQLITE_DONE) LogFailure("reading");
    sqlite3_reset(selectAll_);
    return events;
}

}  // namespace Orvane
