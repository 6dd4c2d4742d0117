#pragma once

namespace Orvane {

// The practice history's table in a learner's preferences database
// (SqlitePracticeHistory), made where missing; the rescue of a damaged file keeps its rows.
constexpr const char* SQLITE_HISTORY_TABLE =
    "CREATE TABLE IF NOT EXISTS history(n INTEGER PRIMARY KEY, record TEXT NOT NULL)";

}  // namespace Orvane
