#pragma once

#include "platform/Node.h"

namespace Orvane {

class ShellTemplates;

// Scene 1: the lesson. For now a card that says a lesson is coming, with the
// way back home; the questions come later.
class LessonScene {
public:
    LessonScene() = delete;
    static void Build(Node& sceneRoot, const ShellTemplates& templates);
};

}  // namespace Orvane
