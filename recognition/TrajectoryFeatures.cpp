/*
 * Turns a digit's strokes into a vector of fixed size. A first pass gathers the bounding box and
 * the segments of the path, jumps between strokes included; a second walks those segments and
 * samples them at equal path lengths.
 */
#include "recognition/TrajectoryFeatures.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace Orvane {
namespace {

struct Step {
    Vector3 from;
    Vector3 to;
    float length = 0.0f;
    bool penUp = false;
};

}  // namespace

std::optional<TrajectoryFeatures::Vector> TrajectoryFeatures::Of(const CanonicalDigit::Strokes& strokes) {
    const CanonicalDigit::Strokes moved = CanonicalDigit::Moved(strokes);
    std::vector<Step> steps;
    float lowX = std::numeric_limits<float>::max(), lowY = lowX;
    float highX = std::numeric_limits<float>::lowest(), highY = highX;
    const Vector3* previous = nullptr;
    for (const auto& stroke : moved) {
        for (size_t i = 0; i < stroke.size(); ++i) {
            const Vector3& p = stroke[i];
            lowX = std::min(lowX, p.x), lowY = std::min(lowY, p.y);
            highX = std::max(highX, p.x), highY = std::max(highY, p.y);
            if (previous) {
                const float length = (p - *previous).Magnitude();
                // Repeated points are dropped because the sampling divides by the step's length. A
                // step that ends on a stroke's first point is the jump from the stroke before.
                if (length > 0.0f) steps.push_back({*previous, p, length, i == 0});
            }
            previous = &p;
        }
    }
    float total = 0.0f;
    for (const Step& step : steps) total += step.length;
    // The negated test also turns away a NaN total.
    if (!(total > 0.0f)) return std::nullopt;
    const float centreX = (lowX + highX) * 0.5f, centreY = (lowY + highY) * 0.5f;
    const float unit = 1.0f / CanonicalDigit::SIDE;
    Vector features{};
    size_t at = 0;
    float before = 0.0f;  // path length up to the start of steps[at]
    for (int k = 0; k < POINTS; ++k) {
        // With a total of 310, k = 1 gives 10 and k = 31 gives 310, so both ends are sampled. As s
        // only grows, the walk never has to go back.
        const float s = total * static_cast<float>(k) / static_cast<float>(POINTS - 1);
        while (at + 1 < steps.size() && before + steps[at].length < s) before += steps[at++].length;
        const Step& step = steps[at];
        // Rounding can put s slightly past the last step, hence the clamp.
        const float t = std::clamp((s - before) / step.length, 0.0f, 1.0f);
        const Vector3 direction = (step.to - step.from) * (1.0f / step.length);
        const Vector3 point = step.from + (step.to - step.from) * t;
        float* out = features.data() + k * PER_POINT;
        out[0] = (point.x - centreX) * unit;
        out[1] = (point.y - centreY) * unit;
        out[2] = direction.x;
        out[3] = direction.y;
        out[4] = step.penUp ? 1.0f : 0.0f;
    }
    return features;
}

}  // namespace Orvane
