#pragma once

#include "platform/scene/Node.h"

namespace Orvane {

class LessonTemplates;
class ShellTemplates;

// Scene 1: the lesson. The controller on its root runs the questions; the
// screen holds the bars, the question's board, the scratch pad and the check
// button, placed for a screen held sideways or upright.
class LessonScene {
public:
    LessonScene() = delete;
    static void Build(Node& sceneRoot, const ShellTemplates& shell, const LessonTemplates& lesson);
};

}  // namespace Orvane
