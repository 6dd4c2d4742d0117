#pragma once

#include <string>

namespace Orvane {

class LearnerPortrait;
class Node;

// A learner's picture `size` across in the house style, as a child of parent
// (centred): a disc, and the pet with its hat over it.
class PortraitTemplate {
public:
    PortraitTemplate() = delete;

    static LearnerPortrait& Build(Node& parent, std::string name, float size);
};

}  // namespace Orvane
