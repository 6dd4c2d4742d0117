#pragma once

namespace Orvane {

class Node;
class ShellTemplates;

// The learner picker: a tile per learner on the roster, each their picture
// ("Portrait") over their name ("Name"), named "Learner_<id>".
class PickerScene {
public:
    PickerScene() = delete;

    static void Build(Node& sceneRoot, const ShellTemplates& templates);
};

}  // namespace Orvane
