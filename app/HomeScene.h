#pragma once

#include "platform/Node.h"

namespace Orvane {

class ShellTemplates;

// Scene 0: the home screen. For now a welcome card with the way into a lesson
// and the sound and music switches; the course map comes later.
class HomeScene {
public:
    HomeScene() = delete;
    static void Build(Node& sceneRoot, const ShellTemplates& templates);
};

}  // namespace Orvane
