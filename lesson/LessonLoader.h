#pragma once

#include "lesson/GameController.h"

#include "platform/core/Result.h"

#include <string>
#include <string_view>
#include <vector>

namespace Orvane {

// Reads one lesson of an ordinary topic from its topic file, or from the file
// of topic "1" when the topic has none. A lesson that cannot be played (no
// text, no such lesson, no questions, a division by 0, a negative answer or
// remainder, an answer past 2147483647, a malformed question) is rejected
// whole: the reason is logged with the file and lesson, and the list comes
// back empty.
class LessonLoader {
public:
    static std::vector<GameController::Question> Load(const std::string& topicId, int lessonIndex);
    // The questions of one lesson of a topic file's text, or why it is rejected.
    static Result<std::vector<GameController::Question>> Read(std::string_view text, int lessonIndex);
};

}  // namespace Orvane
