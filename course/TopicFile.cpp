#include "course/TopicFile.h"

#include "course/CUtils.h"

namespace Orvane {

std::string TopicFile::Path(std::string_view topicId) { return "Topics/topic" + std::string(topicId); }

std::optional<std::string> TopicFile::Read(std::string_view topicId) {
    auto text = CUtils::ReadFileContent(Path(topicId));
    if (!text || text->empty()) return std::nullopt;
    return text;
}

Result<JsonFields::Json> TopicFile::Lessons(std::string_view text) {
    auto root = JsonFields::Parse(text);
    if (!root) return Error{"not valid JSON"};
    const JsonFields::Json* lessons = JsonFields::Array(*root, "lessons");
    if (lessons == nullptr) return Error{"\"lessons\" is missing or not an array"};
    return std::move((*root)["lessons"]);
}

}  // namespace Orvane
