#pragma once

#include "recognition/CanonicalDigit.h"

#include <array>
#include <optional>

namespace Orvane {

// The pen's path through a digit, as the second opinion reads it: the strokes
// on the canonical grid (CanonicalDigit::Moved) joined in writing order, the
// jumps between strokes included and flagged as pen up, resampled to POINTS
// points at equal steps along the whole path. Per point: its place (centred on
// the bounding box, in units of the larger side), the direction of the path
// there, and whether the pen was up.
class TrajectoryFeatures {
public:
    static constexpr int POINTS = 32;
    static constexpr int PER_POINT = 5;  // x, y, direction x, direction y, pen up
    static constexpr int SIZE = POINTS * PER_POINT;

    using Vector = std::array<float, SIZE>;

    // None for a path of no length (a tap, nothing drawn, not a screen position).
    static std::optional<Vector> Of(const CanonicalDigit::Strokes& strokes);
};

}  // namespace Orvane
