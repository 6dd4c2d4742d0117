/*
 * Opens a topic by looking at the one listed just before it in its group; "0" stands for having
 * none before it.
 */
#include "course/Group.h"
#include "course/Utils.h"
#include "lesson/GameController.h"

namespace Orvane {

bool GameController::IsUnlockedTopic(const Group& gr, const std::string& topicId) {
    std::string previous = "0";
    for (const auto& topic : gr.topics) {
        if (topic->id == topicId) break;
        previous = topic->id;
    }
    return previous == "0" || Utils::GetUnlockedLessonInTopic(previous) > 0;
}

}  // namespace Orvane
