#pragma once

#include "platform/scene/Node.h"

#include <memory>

namespace Orvane {

// A deep copy of a node tree (fields, active flags, components through Clone),
// with handles between parts of the tree redirected to the copies. Nothing runs
// on the copy until it joins a running stage.
std::unique_ptr<Node> CloneTree(const Node& original);

// A copy of `original` placed under `parent` at child position `index` (-1: last).
// On a running stage its components are created and activated at once.
Node& Instantiate(const Node& original, Node& parent, int index = -1);

}  // namespace Orvane
