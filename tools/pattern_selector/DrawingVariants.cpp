/*
 * Makes altered copies of a recorded digit, slanted or drawn at another speed, and leaves the
 * recording as it is. DrawingVariants lists the changes to try, and Varied applies one of them,
 * retiming each stroke before it shears the points.
 */
#include "DrawingVariants.h"

#include "recognition/LiveProtocol.h"

namespace {

// Tablet samples stay 1 / TABLET_RATE s apart, so a faster writer gives fewer
// of them along the same path: sample j lies at index j * speed of the recording.
Orvane::TimedStroke Retimed(const Orvane::TimedStroke& stroke, float speed) {
    if (speed == 1.0f || stroke.size() < 2) return stroke;
    const float last = static_cast<float>(stroke.size() - 1);
    Orvane::TimedStroke retimed;
    float at = 0.0f;
    // Speed must be above zero, or the index would never pass the last point. Five points at speed
    // 1.5 are read at 0, 1.5 and 3; 4.5 is past the end.
    for (int j = 0; (at = static_cast<float>(j) * speed) <= last; ++j) {
        const size_t i = static_cast<size_t>(at);
        const float fraction = at - static_cast<float>(i);
        Orvane::Vector2 position = stroke[i].position;
        // A fraction above zero means the index lies before the last point, so i + 1 exists.
        if (fraction > 0.0f) position += (stroke[i + 1].position - position) * fraction;
        retimed.push_back({position, stroke.front().t + static_cast<float>(j) / Orvane::LiveProtocol::TABLET_RATE});
    }
    // Steps that miss the last point would cut the stroke short, so it is added one sample later.
    if (!(retimed.back().position == stroke.back().position)) {
        retimed.push_back({stroke.back().position, retimed.back().t + 1.0f / Orvane::LiveProtocol::TABLET_RATE});
    }
    return retimed;
}

}  // namespace

std::vector<Orvane::TimedStroke> Varied(const std::vector<Orvane::TimedStroke>& strokes, DrawingVariant variant) {
    std::vector<Orvane::TimedStroke> varied;
    for (const Orvane::TimedStroke& stroke : strokes) {
        Orvane::TimedStroke copy = Retimed(stroke, variant.speed);
        for (Orvane::TimedPoint& p : copy) p.position.x += variant.shear * p.position.y;
        varied.push_back(std::move(copy));
    }
    return varied;
}

std::vector<DrawingVariant> DrawingVariants(const std::vector<float>& shears, const std::vector<float>& speeds) {
    std::vector<DrawingVariant> variants;
    for (float shear : shears) variants.push_back({shear, 1.0f});
    for (float speed : speeds) {
        if (speed != 1.0f) variants.push_back({0.0f, speed});
    }
    return variants;
}
