#pragma once

#include "course/JsonFields.h"
#include "platform/core/Result.h"

#include <optional>
#include <string>
#include <string_view>

namespace Orvane {

// A topic's packaged file of lessons: "Topics/topic" + topic id.
class TopicFile {
public:
    static constexpr std::string_view FALLBACK_TOPIC_ID = "1";

    static std::string Path(std::string_view topicId);
    // The file's text; nullopt when it is missing or empty, and for a practice
    // topic, which has none.
    static std::optional<std::string> Read(std::string_view topicId);
    // The "lessons" array of the text; the error says what is wrong.
    static Result<JsonFields::Json> Lessons(std::string_view text);
    // The number of elements of that array, from a streaming parse that
    // builds no tree: the star and crown totals need only the count.
    static Result<int> LessonCount(std::string_view text);
};

}  // namespace Orvane
