#include "course/TopicFile.h"

#include "course/CUtils.h"
#include "course/Topic.h"

namespace Orvane {
namespace {

using Json = JsonFields::Json;

// Counts the elements of the root object's "lessons" array as the parser streams past.
class LessonCounter final : public nlohmann::json_sax<Json> {
public:
    // Nullopt until root."lessons" turns out to be an array.
    std::optional<int> Count() const { return found_ ? std::optional<int>(elements_) : std::nullopt; }

    bool null() override { return Value(); }
    bool boolean(bool) override { return Value(); }
    bool number_integer(number_integer_t) override { return Value(); }
    bool number_unsigned(number_unsigned_t) override { return Value(); }
    bool number_float(number_float_t, const string_t&) override { return Value(); }
    bool string(string_t&) override { return Value(); }
    bool binary(binary_t&) override { return Value(); }
    bool start_object(std::size_t) override { return Open(false); }
    bool start_array(std::size_t) override { return Open(true); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool key(string_t& name) override {
        // Depth 1 means directly inside the root object, so a "lessons" key within a lesson is not
        // taken for the list.
        lessonsNext_ = depth_ == 1 && name == "lessons";
        if (lessonsNext_) found_ = false;  // a repeated key replaces the earlier value
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        return false;
    }

private:
    bool Value() {
        // A container is counted at its parent's depth, before Open goes deeper. In
        // {"lessons":[{"a":1},5]} the elements sit at depth 2: the object counts, its 1 at depth 3
        // does not, and 5 makes the total 2.
        if (depth_ == elementDepth_) ++elements_;
        lessonsNext_ = false;
        return true;
    }
    bool Open(bool isArray) {
        // Saved first, because Value() clears lessonsNext_.
        const bool lessons = lessonsNext_ && isArray;
        Value();
        ++depth_;
        if (lessons) {
            found_ = true;
            elements_ = 0;
            elementDepth_ = depth_;
        }
        return true;
    }
    bool Close() {
        // True only when the lessons array itself closes; resetting keeps later root arrays, whose
        // elements also sit at depth 2, out of the count.
        if (depth_ == elementDepth_) elementDepth_ = -1;
        --depth_;
        return true;
    }

    int depth_ = 0;          // containers open around the parser
    int elementDepth_ = -1;  // the depth of the lessons' elements while inside that array
    bool lessonsNext_ = false;
    bool found_ = false;
    int elements_ = 0;
};

}  // namespace

std::string TopicFile::Path(std::string_view topicId) { return "Topics/topic" + std::string(topicId); }

std::optional<std::string> TopicFile::Read(std::string_view topicId) {
    // A practice topic's questions are generated: it has no file to look for.
    if (Topic::IsPracticeId(std::string(topicId))) return std::nullopt;
    auto text = CUtils::ReadFileContent(Path(topicId));
    if (!text || text->empty()) return std::nullopt;
    return text;
}

Result<JsonFields::Json> TopicFile::Lessons(std::string_view text) {
    auto root = JsonFields::Parse(text);
    if (!root) return Error{"not valid JSON"};
    const JsonFields::Json* lessons = JsonFields::Array(*root, "lessons");
    if (lessons == nullptr) return Error{"\"lessons\" is missing or not an array"};
    // The check above proves the member exists, so this lookup inserts nothing. Moving spares a
    // copy of the array, and root is discarded anyway.
    return std::move((*root)["lessons"]);
}

Result<int> TopicFile::LessonCount(std::string_view text) {
    LessonCounter counter;
    // Checked before the count, since the array may have been counted in full before a later
    // syntax error.
    if (!Json::sax_parse(text, &counter)) return Error{"not valid JSON"};
    const auto count = counter.Count();
    if (!count) return Error{"\"lessons\" is missing or not an array"};
    return *count;
}

}  // namespace Orvane
