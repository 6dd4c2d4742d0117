#pragma once

#include "platform/services/PracticeHistory.h"

#include <string>
#include <vector>

namespace Orvane {

// The practice history as CSV (RFC 4180, CRLF line ends) for a spreadsheet:
// UTF-8 after a byte order mark (without one, common spreadsheets read "×" as
// two other letters), a header, then one row per question with its lesson's
// columns in front; a lesson without questions still has a row, its question
// columns empty.
class HistoryCsv {
public:
    HistoryCsv() = delete;

    static constexpr const char* FILE_NAME = "practice-history.csv";
    static constexpr const char* BYTE_ORDER_MARK = "\xEF\xBB\xBF";
    static const std::vector<std::string>& Columns();

    static std::string Write(const std::vector<PracticeRecord>& records);
};

}  // namespace Orvane
