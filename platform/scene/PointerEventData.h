#pragma once

#include "platform/core/Vector2.h"

namespace Orvane {

// What a pointer handler receives. Positions are screen (= world) positions in
// logical pixels with y up, origin bottom-left.
struct PointerEventData {
    int pointerId = 0;
    Vector2 position;
    Vector2 pressPosition;
    Vector2 delta;  // since the previous event of this pointer
};

}  // namespace Orvane
