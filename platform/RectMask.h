#pragma once

#include "platform/Cloneable.h"
#include "platform/Component.h"

namespace Orvane {

// Clips the drawing of its node's descendants to the node's rectangle, and the
// pointer: nothing outside the rectangle hits them.
class RectMask : public Cloneable<RectMask> {};

}  // namespace Orvane
