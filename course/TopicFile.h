#pragma once

#include "course/JsonFields.h"
#include "platform/Result.h"

#include <optional>
#include <string>
#include <string_view>

namespace Orvane {

// A topic's packaged file of lessons: "Topics/topic" + topic id.
class TopicFile {
public:
    static constexpr std::string_view FALLBACK_TOPIC_ID = "1";

    static std::string Path(std::string_view topicId);
    // The file's text; nullopt when it is missing or empty.
    static std::optional<std::string> Read(std::string_view topicId);
    // The "lessons" array of the text; the error says what is wrong.
    static Result<JsonFields::Json> Lessons(std::string_view text);
};

}  // namespace Orvane
