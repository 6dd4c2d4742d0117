#pragma once

#include "platform/core/Vector3.h"
#include "recognition/NumberData.h"

#include <optional>
#include <vector>

namespace Orvane::NumberDetection {

// The geometry of the recogniser: Catmull-Rom smoothing of one stroke and the
// reduction of a whole digit to grid-run features. Single precision throughout,
// so that live drawings and stored patterns go through identical arithmetic.
class Utils {
public:
    // Grid step of the feature keys, in normalised units.
    static constexpr int ROUND = 16;
    // Strokes are screen positions: no coordinate lies beyond this many
    // pixels, and a stroke reaching past it (or holding a value that is not
    // finite) is refused by SmoothStroke, which keeps its points as they are.
    static constexpr float MAX_COORDINATE = 65536.0f;
    // However long its steps, a smoothed stroke has at most this many samples
    // (or one per control point, for a stroke of more points than that).
    static constexpr int MAX_SMOOTH_SAMPLES = 1 << 18;

    // Features of all points of a digit, in drawing order. Rotates, centres and
    // scales `positions` in place. None for fewer than 3 points, or when all
    // points coincide (no extent to scale by).
    static std::optional<NumberData> GetNumberData(std::vector<Vector3>& positions, int rotateAngle);

    // The grid-run entries of points already normalised (the second half of
    // GetNumberData): columns and rows of consecutive points, stably sorted.
    static NumberData GridFeatures(const std::vector<Vector3>& normalised);

    // Spline samples per control point: round(longest step / 8); -1 steps for a
    // list of fewer than two points give 0. A step counts as at most the
    // diagonal of the coordinate bound.
    static int GetSmoothValue(const std::vector<Vector3>& points);

    // The first point, then smooth x (points + 2) samples along the spline,
    // smooth lowered (not below 1) so that they stay within MAX_SMOOTH_SAMPLES.
    static std::vector<Vector3> GetSmoothPoints(const std::vector<Vector3>& points, int smooth);

    // Smoothing of one finished stroke as the digit box and the recorder do it.
    // A stroke of one point is kept as it is. A dense stroke (longest step of 4
    // units or less) would get amount 0 and collapse to its first point, so it
    // is smoothed with amount 1 instead.
    static std::vector<Vector3> SmoothStroke(const std::vector<Vector3>& points);

    // Control points of the spline: the path with a mirrored point at each end,
    // or, for a closed path, the neighbours across the joint.
    static std::vector<Vector3> PathControlPointGenerator(const std::vector<Vector3>& path);

    // Uniform Catmull-Rom point at t in [0, 1] over at least 4 control points.
    static Vector3 Interp(const std::vector<Vector3>& pts, float t);

    // pivot + rotation(angles) (point - pivot); z angle first, then x, then y (degrees).
    static Vector3 RotatePointAroundPivot(Vector3 point, Vector3 pivot, Vector3 angles);

    // Ties-to-even rounding in single precision (12.5 gives 12).
    static float RoundHalfEven(float value);
};

}  // namespace Orvane::NumberDetection
