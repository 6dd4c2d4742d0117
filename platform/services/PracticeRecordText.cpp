#include "platform/services/PracticeRecordText.h"

#include "platform/core/NumberText.h"

#include <optional>
#include <vector>

namespace Orvane {
namespace {

constexpr char FIELD = '\t';
constexpr char QUESTION = '|';
constexpr char PART = ':';
constexpr char ITEM = ',';
constexpr char PAIR = '>';
constexpr std::string_view RESERVED = "\t|:,>%\r\n";

void AppendText(std::string& out, std::string_view text) {
    static constexpr char HEX[] = "0123456789ABCDEF";
    for (const char c : text) {
        if (RESERVED.find(c) == std::string_view::npos) {
            out += c;
            continue;
        }
        const auto byte = static_cast<unsigned char>(c);
        out += '%';
        out += HEX[byte >> 4];
        out += HEX[byte & 0xf];
    }
}

std::optional<std::string> ReadText(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        const auto digit = [](char c) -> int {
            if (c >= '0' && c <= '9') return c - '0';
            if (c >= 'A' && c <= 'F') return c - 'A' + 10;
            return -1;
        };
        if (i + 2 >= text.size()) return std::nullopt;
        const int high = digit(text[i + 1]);
        const int low = digit(text[i + 2]);
        if (high < 0 || low < 0) return std::nullopt;
        out += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return out;
}

// Splits at every `separator`; an empty text gives one empty part.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (std::size_t at = text.find(separator); at != std::string_view::npos;
         at = text.find(separator, start)) {
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    parts.push_back(text.substr(start));
    return parts;
}

void AppendQuestion(std::string& out, const PracticeQuestion& question) {
    AppendText(out, question.operation);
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
    const std::vector<std::string_view> parts = Split(text, PART);
    if (parts.size() != 6) return Error{"a question has " + std::to_string(parts.size()) + " parts, not 6"};
    PracticeQuestion question;
    std::optional<std::string> operation = ReadText(parts[0]);
    if (!operation) return Error{"unreadable operation"};
    question.operation = std::move(*operation);
    if (!parts[1].empty())
        for (std::string_view operand : Split(parts[1], ITEM)) {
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
    if (!parts[5].empty())
        for (std::string_view pair : Split(parts[5], ITEM)) {
            const std::vector<std::string_view> digits = Split(pair, PAIR);
            const std::optional<std::int32_t> needed =
                digits.size() == 2 ? NumberText::ParseInt32(digits[0]) : std::nullopt;
            const std::optional<std::int32_t> read =
                digits.size() == 2 ? NumberText::ParseInt32(digits[1]) : std::nullopt;
            if (!needed || !read) return Error{"unreadable misread \"" + std::string(pair) + "\""};
            question.misreads.emplace_back(*needed, *read);
        }
    return question;
}

}  // namespace

std::string PracticeRecordText::Write(const PracticeRecord& record) {
    std::string out(VERSION);
    out += FIELD;
    AppendText(out, record.localTime);
    out += FIELD;
    AppendText(out, record.topic);
    for (const std::int64_t number : {std::int64_t{record.lesson}, std::int64_t{record.practice},
                                      std::int64_t{record.score}, std::int64_t{record.stars}}) {
        out += FIELD;
        out += NumberText::FormatInt(number);
    }
    out += FIELD;
    out += NumberText::FormatFloat(record.seconds);
    out += FIELD;
    for (std::size_t i = 0; i < record.questions.size(); ++i) {
        if (i > 0) out += QUESTION;
        AppendQuestion(out, record.questions[i]);
    }
    return out;
}

Result<PracticeRecord> PracticeRecordText::Read(std::string_view line) {
    const std::vector<std::string_view> fields = Split(line, FIELD);
    if (fields.empty() || fields[0] != VERSION)
        return Error{"a practice record of another version (\"" + std::string(fields[0]) + "\")"};
    if (fields.size() != 9)
        return Error{"a practice record has " + std::to_string(fields.size()) + " fields, not 9"};
    PracticeRecord record;
    std::optional<std::string> localTime = ReadText(fields[1]);
    std::optional<std::string> topic = ReadText(fields[2]);
    const std::optional<std::int32_t> lesson = NumberText::ParseInt32(fields[3]);
    const std::optional<bool> practice = ReadFlag(fields[4]);
    const std::optional<std::int32_t> score = NumberText::ParseInt32(fields[5]);
    const std::optional<std::int32_t> stars = NumberText::ParseInt32(fields[6]);
    const std::optional<float> seconds = NumberText::ParseFloat(fields[7]);
    if (!localTime || !topic || !lesson || !practice || !score || !stars || !seconds)
        return Error{"unreadable practice record fields"};
    record.localTime = std::move(*localTime);
    record.topic = std::move(*topic);
    record.lesson = *lesson;
    record.practice = *practice;
    record.score = *score;
    record.stars = *stars;
    record.seconds = *seconds;
    if (!fields[8].empty())
        for (std::string_view text : Split(fields[8], QUESTION)) {
            Result<PracticeQuestion> question = ReadQuestion(text);
            if (!question) return Error{question.ErrorMessage()};
            record.questions.push_back(std::move(question).Value());
        }
    return record;
}

}  // namespace Orvane
