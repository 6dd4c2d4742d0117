// The CSV of a history: one row per question behind its lesson's columns,
// fields quoted where a spreadsheet needs it.
#include "report/HistoryCsv.h"

#include <gtest/gtest.h>

namespace Orvane {
namespace {

TEST(HistoryCsv, WritesARowPerQuestionWithItsLesson) {
    // The records cover a negative operand, a topic that starts with a plus sign, a lesson without
    // questions, and a topic with both quotes and a comma.
    const std::vector<PracticeRecord> records = {
        {"2027-01-28 10:00:00",
         "3",
         2,
         false,
         180,
         2,
         95.5f,
         {{"add", {47, 38}, false, 7.25f, 1, {{5, 6}, {8, 3}}}, {"div", {-84, 4}, true, 3.0f, 0, {}}}},
        {"2027-01-28 11:00:00", "+xx", 0, true, 0, 0, 12.0f, {}},
        {"2027-01-28 12:00:00",
         "a \"quoted\", topic",
         1,
         false,
         50,
         1,
         30.0f,
         {{"mul", {6, 7}, true, 2.5f, 0, {}}}},
    };
    // The leading bytes are the UTF-8 byte order mark, by which spreadsheets recognise ÷ and ×. An
    // apostrophe keeps text such as -84 ÷ 4 from being taken as a formula, while column a stays a
    // plain -84. The lesson without questions still gets a row, its eight question fields empty.
    const std::string expected =
        "\xEF\xBB\xBFlocal_time,topic,lesson,practice,score,stars,lesson_seconds,question,operation,a,b,"
        "right,seconds,"
        "rewrites,misread_digits\r\n"
        "2027-01-28 10:00:00,3,2,0,180,2,95.5,47 + 38,add,47,38,0,7.25,1,5>6 8>3\r\n"
        "2027-01-28 10:00:00,3,2,0,180,2,95.5,'-84 ÷ 4,div,-84,4,1,3,0,\r\n"
        "2027-01-28 11:00:00,'+xx,0,1,0,0,12,,,,,,,,\r\n"
        "2027-01-28 12:00:00,\"a \"\"quoted\"\", topic\",1,0,50,1,30,6 × 7,mul,6,7,1,2.5,0,\r\n";
    EXPECT_EQ(HistoryCsv::Write(records), expected);
}

}  // namespace
}  // namespace Orvane
