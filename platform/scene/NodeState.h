#pragma once

#include "platform/core/Rect.h"

#include <nlohmann/json_fwd.hpp>

namespace Orvane {

class Node;

// The named state of scene nodes as JSON, for automation and tests on every
// runtime: where a node is on the canvas and what its components describe.
class NodeState {
public:
    NodeState() = delete;

    // The node's rectangle on a canvas of the given height in logical pixels
    // (origin top-left, y down): the bounding box after transforms.
    static Rect CanvasRect(const Node& node, float canvasHeight);
    // Name, path, activity, canvas rectangle, whether a press or drag on it
    // reaches a handler of its own ("pressable"), and components (type, enabled
    // and their own Describe), with the subtree when asked.
    static nlohmann::json Describe(const Node& node, float canvasHeight, bool withChildren);
};

}  // namespace Orvane
