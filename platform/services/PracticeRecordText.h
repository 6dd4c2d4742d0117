#pragma once

#include "platform/core/Result.h"
#include "platform/services/PracticeHistory.h"

#include <string>
#include <string_view>

namespace Orvane {

// One finished lesson as one line of text, for the stores that keep records as
// text (a key per lesson on the web, the learner file). Fields are separated by
// tabs, questions by "|", a question's parts by ":" and lists by ","; a tab,
// "%" or a line break inside a text field, and in a question's operation
// also those separators and ">", are written as "%XX".
// Numbers are written so that they read back to the same value.
//
//   1<TAB>local time<TAB>topic<TAB>lesson<TAB>practice<TAB>score<TAB>stars<TAB>seconds<TAB>questions
//   question: operation:operand,operand:right:seconds:rewrites:answer>read,answer>read
class PracticeRecordText {
public:
    PracticeRecordText() = delete;

    static constexpr std::string_view VERSION = "1";

    static std::string Write(const PracticeRecord& record);
    // Refuses a line of another version, or with a field missing, extra or unreadable.
    static Result<PracticeRecord> Read(std::string_view line);
};

}  // namespace Orvane
