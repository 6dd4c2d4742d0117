#pragma once

#include "platform/scene/Node.h"

#include <memory>

namespace Orvane {

// Templates of the lesson's dialogs. Node names (the automation contract):
// the pause dialog "PauseDialog" with "ContinueButton" and "HomeButton"; the
// result "EndGameDialog" with "ScoreText", "Star0".."Star2", "Ruby" (its
// "RubyText"), "Failed" and "NextButton".
class LessonDialogs {
public:
    LessonDialogs() = delete;

    static std::unique_ptr<Node> Pause();
    static std::unique_ptr<Node> EndGame();
};

}  // namespace Orvane
