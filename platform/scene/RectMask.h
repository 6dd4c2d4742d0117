#pragma once

#include "platform/scene/Cloneable.h"
#include "platform/scene/Component.h"

namespace Orvane {

// Clips the drawing of its node's descendants to the node's rectangle, and the
// pointer: nothing outside the rectangle hits them.
class RectMask : public Cloneable<RectMask> {};

}  // namespace Orvane
