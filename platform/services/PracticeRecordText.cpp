/*
 * Turns a practice record into one line of text and back. Write escapes the texts and joins
 * everything with nested separators: tabs between fields, then bars between questions, colons
 * between a question's parts and commas within its lists. Read splits in that same order with
 * Parts and unescapes a text only after the splitting, so an escaped separator is never taken for
 * a real one. The order of fields in Write and the indices in Read must change together, and so
 * must AppendQuestion and ReadQuestion.
 */
#include "platform/services/PracticeRecordText.h"

#include "platform/core/NumberText.h"
#include "platform/core/PercentText.h"

#include <array>
#include <optional>

namespace Orvane {
namespace {

constexpr char FIELD = '\t';
constexpr char QUESTION = '|';
constexpr char PART = ':';
constexpr char ITEM = ',';
constexpr char PAIR = '>';

// What a text must escape: a lesson's field is split at tabs only, a question's at its separators too.
bool LessonReserved(unsigned char byte) { return byte == '\t' || byte == '\r' || byte == '\n'; }
// A question sits inside a lesson field, so its text must avoid the outer separators as well as
// its own. A bar in a topic stays as it is, while a bar in an operation is escaped.
bool QuestionReserved(unsigned char byte) {
    return LessonReserved(byte) ||
           std::string_view("|:,>").find(static_cast<char>(byte)) != std::string_view::npos;
}

// The parts of a text between its separators, one after another, without
// copies; an empty text is one empty part.
class Parts {
public:
    Parts(std::string_view text, char separator) : rest_(text), separator_(separator) {}

    // Takes the text up to the next separator, or the whole rest when there is none, which makes
    // that part the last. "7,5" gives "7", then "5", then false.
    bool Next(std::string_view& part) {
        if (done_) return false;
        const std::size_t at = rest_.find(separator_);
        part = rest_.substr(0, at);
        done_ = at == std::string_view::npos;
        if (!done_) rest_.remove_prefix(at + 1);
        return true;
    }
    // Exactly N parts; false for more or fewer.
    template <std::size_t N>
    bool Exactly(std::array<std::string_view, N>& parts) {
        std::size_t count = 0;
        // The body runs before the part is stored, so part N + 1 ends the loop with false before
        // anything is written past the array.
        for (std::string_view part; Next(part); parts[count++] = part)
            if (count == N) return false;
        return count == N;
    }

private:
    // A view into the caller's text, as are the parts handed out: that text must outlive them.
    std::string_view rest_;
    char separator_;
    // An empty rest_ alone does not mean the end: after "7," has given "7", one empty part is
    // still to come.
    bool done_ = false;
};

// Writes all five colons even when a list is empty, since ReadQuestion insists on six parts.
// Operands 7 and 5 become "7,5"; a 2 that was read as 7 becomes "2>7".
void AppendQuestion(std::string& out, const PracticeQuestion& question) {
    PercentText::Append(out, question.operation, QuestionReserved);
    out += PART;
    for (std::size_t i = 0; i < question.operands.size(); ++i) {
        if (i > 0) out += ITEM;
        out += NumberText::FormatInt(question.operands[i]);
    }
    out += PART;
    out += question.right ? '1' : '0';
    out += PART;
    out += NumberText::FormatFloat(question.seconds);
    out += PART;
    out += NumberText::FormatInt(question.rewrites);
    out += PART;
    for (std::size_t i = 0; i < question.misreads.size(); ++i) {
        if (i > 0) out += ITEM;
        out += NumberText::FormatInt(question.misreads[i].first);
        out += PAIR;
        out += NumberText::FormatInt(question.misreads[i].second);
    }
}

std::optional<bool> ReadFlag(std::string_view text) {
    if (text == "1") return true;
    if (text == "0") return false;
    return std::nullopt;
}

Result<PracticeQuestion> ReadQuestion(std::string_view text) {
    std::array<std::string_view, 6> parts;
    if (!Parts(text, PART).Exactly(parts))
        return Error{"a question without its 6 parts: \"" + std::string(text) + "\""};
    PracticeQuestion question;
    // Unescaped only now, after the split at colons.
    std::optional<std::string> operation = PercentText::Read(parts[0]);
    if (!operation) return Error{"unreadable operation"};
    question.operation = std::move(*operation);
    Parts operands(parts[1], ITEM);
    // Parts gives one empty part for an empty text, so without the emptiness check a question with
    // no operands would be read as having one blank operand.
    for (std::string_view operand; !parts[1].empty() && operands.Next(operand);) {
        const std::optional<std::int64_t> value = NumberText::ParseInt64(operand);
        if (!value) return Error{"unreadable operand \"" + std::string(operand) + "\""};
        question.operands.push_back(*value);
    }
    const std::optional<bool> right = ReadFlag(parts[2]);
    const std::optional<float> seconds = NumberText::ParseFloat(parts[3]);
    const std::optional<std::int32_t> rewrites = NumberText::ParseInt32(parts[4]);
    if (!right || !seconds || !rewrites) return Error{"unreadable question \"" + std::string(text) + "\""};
    question.right = *right;
    question.seconds = *seconds;
    question.rewrites = *rewrites;
    Parts misreads(parts[5], ITEM);
    for (std::string_view pair; !parts[5].empty() && misreads.Next(pair);) {
        std::array<std::string_view, 2> digits;
        // A pair without exactly two parts leaves both numbers empty, so the one check below
        // refuses it together with unreadable digits.
        const bool two = Parts(pair, PAIR).Exactly(digits);
        const std::optional<std::int32_t> needed = two ? NumberText::ParseInt32(digits[0]) : std::nullopt;
        const std::optional<std::int32_t> read = two ? NumberText::ParseInt32(digits[1]) : std::nullopt;
        if (!needed || !read) return Error{"unreadable misread \"" + std::string(pair) + "\""};
        question.misreads.emplace_back(*needed, *read);
    }
    return question;
}

}  // namespace

std::string PracticeRecordText::Write(const PracticeRecord& record) {
    std::string out(VERSION);
    out += FIELD;
    PercentText::Append(out, record.localTime, LessonReserved);
    out += FIELD;
    PercentText::Append(out, record.topic, LessonReserved);
    // Braced to one type so that a single loop can write them all; the practice flag becomes 1 or
    // 0, the two texts that ReadFlag accepts.
    for (const std::int64_t number : {std::int64_t{record.lesson}, std::int64_t{record.practice},
                                      std::int64_t{record.score}, std::int64_t{record.stars}}) {
        out += FIELD;
        out += NumberText::FormatInt(number);
    }
    out += FIELD;
    out += NumberText::FormatFloat(record.seconds);
    // Written even when there are no questions: the line then ends in a tab, and the empty last
    // field still counts as the ninth.
    out += FIELD;
    for (std::size_t i = 0; i < record.questions.size(); ++i) {
        if (i > 0) out += QUESTION;
        AppendQuestion(out, record.questions[i]);
    }
    return out;
}

Result<PracticeRecord> PracticeRecordText::Read(std::string_view line) {
    // Checked ahead of the field count, so that a line of another version is reported as such even
    // if it has a different number of fields. A line without a tab is compared whole.
    if (line.substr(0, line.find(FIELD)) != VERSION)
        return Error{"a practice record of another version (\"" +
                     std::string(line.substr(0, line.find(FIELD))) + "\")"};
    std::array<std::string_view, 9> fields;
    if (!Parts(line, FIELD).Exactly(fields)) return Error{"a practice record without its 9 fields"};
    PracticeRecord record;
    std::optional<std::string> localTime = PercentText::Read(fields[1]);
    std::optional<std::string> topic = PercentText::Read(fields[2]);
    const std::optional<std::int32_t> lesson = NumberText::ParseInt32(fields[3]);
    const std::optional<bool> practice = ReadFlag(fields[4]);
    const std::optional<std::int32_t> score = NumberText::ParseInt32(fields[5]);
    const std::optional<std::int32_t> stars = NumberText::ParseInt32(fields[6]);
    const std::optional<float> seconds = NumberText::ParseFloat(fields[7]);
    // Nothing is copied into the record until every field has been read, so no optional below is
    // empty when it is dereferenced.
    if (!localTime || !topic || !lesson || !practice || !score || !stars || !seconds)
        return Error{"unreadable practice record fields"};
    record.localTime = std::move(*localTime);
    record.topic = std::move(*topic);
    record.lesson = *lesson;
    record.practice = *practice;
    record.score = *score;
    record.stars = *stars;
    record.seconds = *seconds;
    Parts questions(fields[8], QUESTION);
    // A written question has at least its colons, so an empty field can only mean a lesson without
    // questions.
    for (std::string_view text; !fields[8].empty() && questions.Next(text);) {
        Result<PracticeQuestion> question = ReadQuestion(text);
        // One unreadable question refuses the whole record; no shortened lesson is returned.
        if (!question) return Error{question.ErrorMessage()};
        record.questions.push_back(std::move(question).Value());
    }
    return record;
}

}  // namespace Orvane
