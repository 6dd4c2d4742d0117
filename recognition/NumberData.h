#pragma once

#include "platform/core/Vector2.h"

#include <string>
#include <vector>

namespace Orvane {

// The feature record of one drawn digit or one stored digit pattern: grid-run
// entries of the normalised drawing (larger side 400, centred on the origin).
struct NumberData {
    int number = 0;               // the digit a stored pattern shows; 0 for a drawing
    std::string name;             // "<digit>-<variant>" for a pattern; empty for a drawing
    std::vector<Vector2> finalX;  // column entries (x key, mean y), sorted by x
    std::vector<Vector2> finalY;  // row entries (mean x, y key), sorted by y

    bool operator==(const NumberData&) const = default;
};

}  // namespace Orvane
