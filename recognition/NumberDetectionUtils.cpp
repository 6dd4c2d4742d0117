/*
 * Turns raw stroke points into evenly dense curves, and the points of a whole digit into short
 * lists of grid entries that can be compared. SmoothStroke takes a density from GetSmoothValue;
 * GetSmoothPoints then extends the points through PathControlPointGenerator and samples the curve
 * with Interp. GetNumberData rotates, centres and scales the caller's points in place before
 * GridFeatures reads them in drawing order. No state is kept between calls.
 */
#include "recognition/NumberDetectionUtils.h"

#include <algorithm>
#include <cassert>
#include <cfenv>
#include <cmath>
#include <numbers>

namespace Orvane::NumberDetection {
namespace {

constexpr float SAME_POINT_SQR_DISTANCE = 9.9999994e-11f;
constexpr float DEGREES_TO_RADIANS = std::numbers::pi_v<float> / 180.0f;

float GridKey(float value) {
    return Utils::RoundHalfEven(value / static_cast<float>(Utils::ROUND)) * static_cast<float>(Utils::ROUND);
}

// One entry per run of consecutive points on the same grid line of `keyAxis`
// (0 = columns by x, 1 = rows by y): (key, truncated mean of the other axis).
std::vector<Vector2> GridRuns(const std::vector<Vector3>& points, int keyAxis) {
    auto keyOf = [keyAxis](const Vector3& p) { return GridKey(keyAxis == 0 ? p.x : p.y); };
    std::vector<Vector2> runs;
    float sum = 0.0f;
    int count = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        const float key = keyOf(points[i]);
        sum += keyAxis == 0 ? points[i].y : points[i].x;
        ++count;
        // A run ends where the next key differs, so a line crossed twice gives two entries. Points
        // (0,10), (1,13), (16,20), (0,7) read by column give (0,11), (16,20), (0,7); the first
        // mean, 11.5, loses its fraction.
        if (i + 1 == points.size() || keyOf(points[i + 1]) != key) {
            const float mean = std::trunc(sum / static_cast<float>(count));
            runs.push_back(keyAxis == 0 ? Vector2(key, mean) : Vector2(mean, key));
            sum = 0.0f;
            count = 0;
        }
    }
    return runs;
}

void Rotate(std::vector<Vector3>& positions, int rotateAngle) {
    if (rotateAngle == 0) return;
    const float radians = static_cast<float>(rotateAngle) * DEGREES_TO_RADIANS;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    for (Vector3& p : positions) p = {p.x * c - p.y * s, p.x * s + p.y * c, p.z};
}

}  // namespace

float Utils::RoundHalfEven(float value) {
    // nearbyint follows the current rounding mode, so ties go to even only while that mode is
    // to-nearest.
    assert(std::fegetround() == FE_TONEAREST);
    return std::nearbyint(value);
}

std::optional<NumberData> Utils::GetNumberData(std::vector<Vector3>& positions, int rotateAngle) {
    if (positions.size() < 3) return std::nullopt;
    Rotate(positions, rotateAngle);
    float minX = positions[0].x, maxX = positions[0].x, minY = positions[0].y, maxY = positions[0].y;
    for (const Vector3& p : positions) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    const float extent = std::max(maxX - minX, maxY - minY);
    // Written as a negation so that a NaN extent is refused along with zero.
    if (!(extent > 0.0f)) return std::nullopt;
    const Vector3 centre((minX + maxX) * 0.5f, (minY + maxY) * 0.5f, 0.0f);
    const float scale = 400.0f / extent;
    // One scale for both axes keeps the proportions: a drawing 100 wide and 200 high is doubled,
    // and spans -100 to 100 by -200 to 200.
    for (Vector3& p : positions) p = (p - centre) * scale;
    return GridFeatures(positions);
}

NumberData Utils::GridFeatures(const std::vector<Vector3>& normalised) {
    NumberData data;
    data.finalX = GridRuns(normalised, 0);
    data.finalY = GridRuns(normalised, 1);
    // Stability matters where keys repeat: entries of the same column stay in the order they were
    // drawn.
    std::stable_sort(data.finalX.begin(), data.finalX.end(),
                     [](const Vector2& a, const Vector2& b) { return a.x < b.x; });
    std::stable_sort(data.finalY.begin(), data.finalY.end(),
                     [](const Vector2& a, const Vector2& b) { return a.y < b.y; });
    return data;
}

int Utils::GetSmoothValue(const std::vector<Vector3>& points) {
    constexpr float LONGEST_STEP = 2.0f * std::numbers::sqrt2_v<float> * MAX_COORDINATE;
    float longest = -1.0f;
    for (size_t i = 1; i < points.size(); ++i)
        longest = std::max(longest, (points[i] - points[i - 1]).Magnitude());
    // The cap also catches an infinite step, and keeps the result at about 23170 or less, well
    // inside int.
    if (!(longest <= LONGEST_STEP)) longest = LONGEST_STEP;
    return static_cast<int>(RoundHalfEven(longest / static_cast<float>(ROUND) * 2.0f));
}

std::vector<Vector3> Utils::GetSmoothPoints(const std::vector<Vector3>& points, int smooth) {
    assert(!points.empty());
    std::vector<Vector3> smoothed{points.front()};
    if (smooth <= 0) return smoothed;
    const std::vector<Vector3> controls = PathControlPointGenerator(points);
    const int count = static_cast<int>(controls.size());
    // The limit is shared out per control point: 102 controls allow 262144 / 102 = 2570 each,
    // 262140 in all. With more controls than the limit the division gives 0, which the outer max
    // lifts to 1.
    const int samples = std::max(1, std::min(smooth, MAX_SMOOTH_SAMPLES / count)) * count;
    smoothed.reserve(static_cast<size_t>(samples) + 1);
    for (int i = 1; i <= samples; ++i) {
        smoothed.push_back(Interp(controls, static_cast<float>(i) / static_cast<float>(samples)));
    }
    return smoothed;
}

std::vector<Vector3> Utils::SmoothStroke(const std::vector<Vector3>& points) {
    const auto onScreen = [](const Vector3& p) {
        return std::fabs(p.x) <= MAX_COORDINATE && std::fabs(p.y) <= MAX_COORDINATE;
    };
    if (points.size() < 2 || !std::all_of(points.begin(), points.end(), onScreen)) return points;
    return GetSmoothPoints(points, std::max(1, GetSmoothValue(points)));
}

std::vector<Vector3> Utils::PathControlPointGenerator(const std::vector<Vector3>& path) {
    assert(!path.empty());
    const size_t m = path.size();
    std::vector<Vector3> c(m + 2);
    std::copy(path.begin(), path.end(), c.begin() + 1);
    // The path lies in c[1] to c[m]. Two points or more are needed here, both for a real neighbour
    // to mirror and for the four controls Interp expects; SmoothStroke passes on no fewer.
    c[0] = c[1] + (c[1] - c[2]);
    c[m + 1] = c[m] + (c[m] - c[m - 1]);
    // Ends within about 0.00001 of each other count as closed. The outer controls then come from
    // the far side of the joint, so the curve runs through it without a kink.
    if ((c[1] - c[m]).SqrMagnitude() < SAME_POINT_SQR_DISTANCE) {
        c[0] = c[m - 1];
        c[m + 1] = c[2];
    }
    return c;
}

Vector3 Utils::Interp(const std::vector<Vector3>& pts, float t) {
    assert(pts.size() >= 4);
    const int sections = static_cast<int>(pts.size()) - 3;
    const float s = static_cast<float>(sections) * t;
    // At t = 1 the floor equals sections, one past the last span, so it is held back and u becomes
    // 1. With 5 controls there are 2 sections: t = 0.5 gives k = 1, u = 0, and t = 1 gives k = 1,
    // u = 1.
    const int k = std::min(static_cast<int>(std::floor(s)), sections - 1);
    const float u = s - static_cast<float>(k);
    const Vector3 a = pts[k], b = pts[k + 1], c = pts[k + 2], d = pts[k + 3];
    // At u = 0 this is b and at u = 1 it is c, so the curve passes through the stroke's own
    // points; a and d only shape the bend between them.
    return ((-a + b * 3.0f - c * 3.0f + d) * (u * u * u) + (a * 2.0f - b * 5.0f + c * 4.0f - d) * (u * u) +
            (-a + c) * u + b * 2.0f) *
           0.5f;
}

Vector3 Utils::RotatePointAroundPivot(Vector3 point, Vector3 pivot, Vector3 angles) {
    Vector3 v = point - pivot;
    const auto turn = [](float& p, float& q, float degrees) {
        const float radians = degrees * DEGREES_TO_RADIANS;
        const float c = std::cos(radians), s = std::sin(radians);
        // Held apart because the next line still needs the old p.
        const float np = p * c - q * s;
        q = p * s + q * c;
        p = np;
    };
    turn(v.x, v.y, angles.z);  // about z: x towards y
    turn(v.y, v.z, angles.x);  // about x: y towards z
    turn(v.z, v.x, angles.y);  // about y: z towards x
    return pivot + v;
}

}  // namespace Orvane::NumberDetection
