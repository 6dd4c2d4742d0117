#pragma once

#include <sqlite3.h>

#include <filesystem>

namespace Orvane {

// Another program holding a database's write lock, with a row of its own
// written, until it commits.
class OtherWriter {
public:
    explicit OtherWriter(const std::filesystem::path& file) {
        if (sqlite3_open(file.c_str(), &database_) == SQLITE_OK)
            locked_ = sqlite3_exec(database_, "BEGIN IMMEDIATE; INSERT INTO kv VALUES('theirs', 1);", nullptr,
                                   nullptr, nullptr) == SQLITE_OK;
    }
    ~OtherWriter() { sqlite3_close(database_); }
    OtherWriter(const OtherWriter&) = delete;
    OtherWriter& operator=(const OtherWriter&) = delete;

    bool Locked() const { return locked_; }
    // Ends the lock; true when its row is stored.
    bool Commit() {
        locked_ = false;
        return sqlite3_exec(database_, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    }

private:
    sqlite3* database_ = nullptr;
    bool locked_ = false;
};

}  // namespace Orvane
