/*
 * Turns practice records into one CSV string. Write puts the byte order mark and the header first,
 * then repeats a lesson's fields in front of each of its questions. AppendRow only joins what it
 * is given, so free text has to pass through Text before it gets there.
 */
#include "report/HistoryCsv.h"

#include "platform/core/NumberText.h"

namespace Orvane {
namespace {

constexpr const char* LINE_END = "\r\n";

// A text field quoted where it must be; one a spreadsheet would take for a
// formula ("=", "+", "-", "@" first, as a practice topic's "+xx") gets a leading apostrophe.
std::string Text(const std::string& value) {
    std::string field = value;
    if (!field.empty() && std::string_view("=+-@").find(field.front()) != std::string_view::npos)
        field.insert(field.begin(), '\'');
    // The apostrophe is already in the field at this point, so it ends up inside the quotes: =a,b
    // comes out as "'=a,b".
    if (field.find_first_of(",\"\r\n") == std::string::npos) return field;
    std::string quoted = "\"";
    for (const char c : field) {
        // A quote within a quoted field is doubled: a"b becomes "a""b".
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

std::string Sign(const std::string& operation) {
    if (operation == "add") return "+";
    if (operation == "sub") return "-";
    if (operation == "mul") return "×";
    if (operation == "div") return "÷";
    return "?";
}

// A missing operand gives an empty field, so the columns after it keep their places.
std::string Operand(const PracticeQuestion& question, std::size_t index) {
    return index < question.operands.size() ? NumberText::FormatInt(question.operands[index]) : "";
}

// "47 + 38" for a question of two operands.
std::string Shown(const PracticeQuestion& question) {
    if (question.operands.size() != 2) return "";
    return Operand(question, 0) + " " + Sign(question.operation) + " " + Operand(question, 1);
}

// Joins the pairs with blanks: {7, 1} and {4, 9} give "7>1 4>9".
std::string Misreads(const PracticeQuestion& question) {
    std::string text;
    for (const auto& [needed, read] : question.misreads) {
        if (!text.empty()) text += ' ';
        text += NumberText::FormatInt(needed) + ">" + NumberText::FormatInt(read);
    }
    return text;
}

void AppendRow(std::string& out, const std::vector<std::string>& fields) {
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) out += ',';
        out += fields[i];
    }
    out += LINE_END;
}

}  // namespace

// The order is a contract with Write: the first seven names match its lesson fields, the other
// eight its question fields. A new column needs its value at the same position there.
const std::vector<std::string>& HistoryCsv::Columns() {
    static const std::vector<std::string> columns = {
        "local_time", "topic", "lesson", "practice", "score",   "stars",    "lesson_seconds", "question",
        "operation",  "a",     "b",      "right",    "seconds", "rewrites", "misread_digits"};
    return columns;
}

std::string HistoryCsv::Write(const std::vector<PracticeRecord>& records) {
    std::string out = BYTE_ORDER_MARK;
    AppendRow(out, Columns());
    for (const PracticeRecord& record : records) {
        const std::vector<std::string> lesson = {Text(record.localTime),
                                                 Text(record.topic),
                                                 NumberText::FormatInt(record.lesson),
                                                 record.practice ? "1" : "0",
                                                 NumberText::FormatInt(record.score),
                                                 NumberText::FormatInt(record.stars),
                                                 NumberText::FormatFloat(record.seconds)};
        if (record.questions.empty()) {
            std::vector<std::string> row = lesson;
            // Pads the seven lesson fields with empty strings to the full fifteen, so this row is
            // as wide as the header.
            row.resize(Columns().size());
            AppendRow(out, row);
        }
        for (const PracticeQuestion& question : record.questions) {
            std::vector<std::string> row = lesson;
            // The field is taken by value because the elements of an initializer list are const;
            // moving from the copy then saves a second one.
            for (std::string field :
                 {Text(Shown(question)), Text(question.operation), Operand(question, 0), Operand(question, 1),
                  std::string(question.right ? "1" : "0"), NumberText::FormatFloat(question.seconds),
                  NumberText::FormatInt(question.rewrites), Text(Misreads(question))})
                row.push_back(std::move(field));
            AppendRow(out, row);
        }
    }
    return out;
}

}  // namespace Orvane
