#pragma once

#include "platform/core/Result.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

struct sqlite3_value;

namespace Orvane {

// What can be saved of a preferences database that does not open or fails
// its checks. The database (with its -wal file) is kept under a second name
// with the date, never deleted, and left in its place as well until a fresh
// store replaces it; the rows still readable are read from a scratch copy, so
// the damaged files stay as they were found.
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
        std::filesystem::path aside;       // the damaged database's kept name
        std::vector<Row> rows;             // in key order
        std::vector<std::string> history;  // the practice history's rows (SqlitePracticeHistory), in order
    };

    // "<file>.damaged-YYYYMMDD-HHMMSS", with "-2", "-3" ... while that name is taken.
    static std::filesystem::path AsideName(const std::filesystem::path& file);
    // An error when the files cannot be kept aside; then nothing was changed or lost.
    static Result<Rescued> Rescue(const std::filesystem::path& file);
};

}  // namespace Orvane
