#pragma once

#include "platform/core/Vector3.h"
#include "recognition/NumberData.h"

#include <optional>
#include <vector>

namespace Orvane {

// The strokes of one digit as the recogniser reads them, whatever size and place
// they were drawn at: moved so the bounding box's lower-left corner is the
// origin, then scaled about it so the box's larger side is `side`, and only then
// smoothed. Smoothing depends on the spacing of the samples, so without this a
// digit written small was read worse than the same digit written large, and a
// drawing's place on the screen leaked into the result through rounding. The
// samples keep their order and timing; only their coordinates change.
class CanonicalDigit {
public:
    // The canonical larger side, in the units the smoothing sees. The pattern
    // set is authored at this side (docs/recognizer.md has the measurement).
    static constexpr float SIDE = 160.0f;
    // Every moved sample lies on this grid of the canonical square (a power of
    // two, so its multiples are exact): the same drawing on a phone, a tablet
    // or a window then gives the same samples, where the float rounding of
    // each screen's touch positions would otherwise move a point across a grid
    // key now and then. Finer grids let more of that rounding through, coarser
    // ones cost detail (docs/recognizer.md has the measurement).
    static constexpr double GRID = 0.25;

    using Strokes = std::vector<std::vector<Vector3>>;

    // Larger side of the bounding box of every sample; 0 without samples, and
    // NaN or beyond any screen when a coordinate is not a screen position.
    static float Extent(const Strokes& strokes);

    // Every stroke moved and scaled onto the grid, not smoothed. A digit without
    // extent is only moved; empty when a coordinate is not a screen position.
    static Strokes Moved(const Strokes& strokes, float side = SIDE);

    // Every stroke moved, scaled and smoothed, concatenated in drawing order.
    // A digit without extent is only moved; empty when a coordinate is not a
    // screen position.
    static std::vector<Vector3> SmoothedPoints(const Strokes& strokes, float side = SIDE);

    // Features of the digit. None below 3 smoothed points, without extent, or
    // when the larger side is under `minimumSide` (the unit of the strokes):
    // a dot or a short scribble is not blown up into a digit.
    static std::optional<NumberData> Features(const Strokes& strokes, float minimumSide);
    // The same from `smoothed`, what SmoothedPoints gave for `strokes`, when a
    // caller holds it already.
    static std::optional<NumberData> Features(const Strokes& strokes, std::vector<Vector3> smoothed,
                                              float minimumSide);
};

}  // namespace Orvane
