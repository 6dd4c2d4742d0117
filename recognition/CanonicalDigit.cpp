#include "recognition/CanonicalDigit.h"

#include "recognition/NumberDetectionUtils.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Orvane {
namespace {

struct Bounds {
    float minX = std::numeric_limits<float>::max();
    float minY = std::numeric_limits<float>::max();
    float maxX = std::numeric_limits<float>::lowest();
    float maxY = std::numeric_limits<float>::lowest();
    bool finite = true;
    bool any = false;
};

Bounds BoundsOf(const CanonicalDigit::Strokes& strokes) {
    Bounds b;
    for (const auto& stroke : strokes) {
        for (const Vector3& p : stroke) {
            // std::min and std::max pass over a NaN here, so the limits alone would not show one;
            // the flag also covers z, which the box ignores.
            b.finite = b.finite && std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
            b.minX = std::min(b.minX, p.x);
            b.minY = std::min(b.minY, p.y);
            b.maxX = std::max(b.maxX, p.x);
            b.maxY = std::max(b.maxY, p.y);
            b.any = true;
        }
    }
    return b;
}

// A coordinate's place in the canonical square, on the canonical grid. The
// share of the extent is taken in double precision and only then rounded to
// the grid, so a screen's size and pixel ratio, which change the float
// rounding of every touch position, do not reach the smoothing or the grid keys.
// A digit without extent (a tap) is only moved: nothing to scale by.
float OnCanonicalGrid(float value, float low, float extent, float side) {
    const double moved = static_cast<double>(value) - low;
    if (!(extent > 0.0f)) return static_cast<float>(moved);
    const double canonical = moved / extent * side;
    return static_cast<float>(std::round(canonical / CanonicalDigit::GRID) * CanonicalDigit::GRID);
}

bool OnScreen(const Bounds& b) {
    constexpr float LIMIT = NumberDetection::Utils::MAX_COORDINATE;
    return b.finite && b.minX >= -LIMIT && b.minY >= -LIMIT && b.maxX <= LIMIT && b.maxY <= LIMIT;
}

}  // namespace

float CanonicalDigit::Extent(const Strokes& strokes) {
    const Bounds b = BoundsOf(strokes);
    if (!b.any) return 0.0f;
    if (!b.finite) return std::numeric_limits<float>::quiet_NaN();
    return std::max(b.maxX - b.minX, b.maxY - b.minY);
}

CanonicalDigit::Strokes CanonicalDigit::Moved(const Strokes& strokes, float side) {
    const Bounds b = BoundsOf(strokes);
    const float extent = std::max(b.maxX - b.minX, b.maxY - b.minY);
    Strokes moved;
    if (!b.any || !OnScreen(b)) return moved;
    for (const auto& stroke : strokes) {
        std::vector<Vector3>& out = moved.emplace_back();
        out.reserve(stroke.size());
        for (const Vector3& p : stroke) {
            out.emplace_back(OnCanonicalGrid(p.x, b.minX, extent, side),
                             OnCanonicalGrid(p.y, b.minY, extent, side), 0.0f);
        }
    }
    return moved;
}

std::vector<Vector3> CanonicalDigit::SmoothedPoints(const Strokes& strokes, float side) {
    std::vector<Vector3> points;
    for (const auto& stroke : Moved(strokes, side)) {
        const std::vector<Vector3> smoothed = NumberDetection::Utils::SmoothStroke(stroke);
        points.insert(points.end(), smoothed.begin(), smoothed.end());
    }
    return points;
}

std::optional<NumberData> CanonicalDigit::Features(const Strokes& strokes, float minimumSide) {
    return Features(strokes, SmoothedPoints(strokes), minimumSide);
}

std::optional<NumberData> CanonicalDigit::Features(const Strokes& strokes, std::vector<Vector3> smoothed,
                                                   float minimumSide) {
    // The negated comparison also refuses the NaN that Extent gives for a non-finite coordinate.
    if (!(Extent(strokes) >= minimumSide)) return std::nullopt;
    return NumberDetection::Utils::GetNumberData(smoothed, 0);
}

}  // namespace Orvane
