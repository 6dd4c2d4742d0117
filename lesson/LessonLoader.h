#pragma once

#include "lesson/GameController.h"

#include <string>
#include <vector>

namespace Orvane {

// Reads one lesson of an ordinary topic from its topic file, or from the file
// of topic "1" when the topic has none. A lesson that cannot be played (no
// text, no such lesson, no questions, a division by 0, a negative answer or
// remainder, a malformed question) is rejected whole: the reason is logged
// with the file and lesson, and the list comes back empty.
class LessonLoader {
public:
    static std::vector<GameController::Question> Load(const std::string& topicId, int lessonIndex);
};

}  // namespace Orvane
