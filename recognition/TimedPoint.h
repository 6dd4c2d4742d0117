#pragma once

#include "platform/core/Vector2.h"

#include <vector>

namespace Orvane {

// One pointer sample of a recorded stroke: screen pixels (y up), seconds.
struct TimedPoint {
    Vector2 position;
    float t = 0.0f;

    bool operator==(const TimedPoint&) const = default;
};

using TimedStroke = std::vector<TimedPoint>;

}  // namespace Orvane
