#pragma once

#include "platform/scene/Node.h"

namespace Orvane {

class HomeTemplates;
class ShellTemplates;

// Scene 0: the home screen. A header with the learner's crowns, stars and the
// unlimited heart, the course map below it, and the lesson list over the map.
class HomeScene {
public:
    HomeScene() = delete;
    static void Build(Node& sceneRoot, const ShellTemplates& templates, const HomeTemplates& home);
};

}  // namespace Orvane
