#pragma once

#include "platform/core/Result.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

struct sqlite3_value;

namespace Orvane {

// What can be saved of a preferences database that does not open or fails
// its checks. The database (with its -wal and -shm files) is moved aside
// whole, renamed with the date and never deleted; the rows still readable are
// then read from a scratch copy, so the damaged files stay as they were found.
class SqliteStoreRescue {
public:
    struct ValueFree {
        void operator()(sqlite3_value* value) const;
    };
    // One key with its value as stored (its SQLite type kept).
    struct Row {
        std::string key;
        std::unique_ptr<sqlite3_value, ValueFree> value;
    };
    struct Rescued {
        std::filesystem::path aside;  // the damaged database's new name
        std::vector<Row> rows;        // in key order
    };

    // "<file>.damaged-YYYYMMDD-HHMMSS", with "-2", "-3" ... while that name is taken.
    static std::filesystem::path AsideName(const std::filesystem::path& file);
    // An error when the files cannot be moved; then nothing was changed or lost.
    static Result<Rescued> Rescue(const std::filesystem::path& file);
};

}  // namespace Orvane
