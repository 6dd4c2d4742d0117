/*
 * Opens an SQLite file for reading and writing and hands the raw handle to the caller, who must
 * close it.
 */
#include "platform/desktop/SqliteConnection.h"

#include <sqlite3.h>

#include <string>
#include <system_error>

namespace Orvane {

Result<sqlite3*> SqliteConnection::Open(const std::filesystem::path& file, const char* setup,
                                        std::string_view unusable) {
    std::error_code error;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
    if (error) return Error{file.parent_path().string() + ": cannot create folder: " + error.message()};

    sqlite3* database = nullptr;
    if (sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        // The message belongs to the connection, so it is copied before the close, which is needed
        // even after a failed open.
        Error fault{file.string() + ": cannot open: " + sqlite3_errmsg(database)};
        sqlite3_close(database);
        return fault;
    }
    // Comes before the setup, which may itself have to wait, up to two seconds, for a lock held by
    // another connection.
    sqlite3_busy_timeout(database, 2000);
    char* message = nullptr;
    if (sqlite3_exec(database, setup, nullptr, nullptr, &message) != SQLITE_OK) {
        Error fault{file.string() + ": " + std::string(unusable) + ": " +
                    (message ? message : "unknown error")};
        sqlite3_free(message);
        sqlite3_close(database);
        return fault;
    }
    return database;
}

}  // namespace Orvane
