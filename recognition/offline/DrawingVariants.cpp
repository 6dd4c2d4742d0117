#include "recognition/offline/DrawingVariants.h"

#include "recognition/offline/LiveProtocol.h"

namespace Orvane {
namespace {

// Tablet samples stay 1 / TABLET_RATE s apart, so a faster writer gives fewer
// of them along the same path: sample j lies at index phase + j * speed of the
// recording. A phase starts the stroke that fraction of a sample later, so the
// screen's samples fall elsewhere along the path.
TimedStroke Retimed(const TimedStroke& stroke, float speed, float phase) {
    if ((speed == 1.0f && phase == 0.0f) || stroke.size() < 2 ||
        phase >= static_cast<float>(stroke.size() - 1)) {
        return stroke;
    }
    const float last = static_cast<float>(stroke.size() - 1);
    TimedStroke retimed;
    float at = 0.0f;
    for (int j = 0; (at = phase + static_cast<float>(j) * speed) <= last; ++j) {
        const size_t i = static_cast<size_t>(at);
        const float fraction = at - static_cast<float>(i);
        Vector2 position = stroke[i].position;
        if (fraction > 0.0f) position += (stroke[i + 1].position - position) * fraction;
        retimed.push_back({position, stroke.front().t + static_cast<float>(j) / LiveProtocol::TABLET_RATE});
    }
    if (!(retimed.back().position == stroke.back().position)) {
        retimed.push_back({stroke.back().position, retimed.back().t + 1.0f / LiveProtocol::TABLET_RATE});
    }
    return retimed;
}

}  // namespace

std::vector<TimedStroke> Varied(const std::vector<TimedStroke>& strokes, DrawingVariant variant) {
    std::vector<TimedStroke> varied;
    for (const TimedStroke& stroke : strokes) {
        TimedStroke copy = Retimed(stroke, variant.speed, variant.phase);
        for (TimedPoint& p : copy) p.position.x = p.position.x * variant.width + variant.shear * p.position.y;
        varied.push_back(std::move(copy));
    }
    return varied;
}

std::vector<DrawingVariant> DrawingVariants(const std::vector<float>& shears,
                                            const std::vector<float>& speeds,
                                            const std::vector<float>& widths,
                                            const std::vector<float>& phases) {
    std::vector<DrawingVariant> variants;
    for (float shear : shears) variants.push_back({shear, 1.0f, 1.0f});
    for (float speed : speeds) {
        if (speed != 1.0f) variants.push_back({0.0f, speed, 1.0f});
    }
    for (float width : widths) {
        if (width != 1.0f) variants.push_back({0.0f, 1.0f, width});
    }
    for (float phase : phases) {
        if (phase != 0.0f) variants.push_back({0.0f, 1.0f, 1.0f, phase});
    }
    return variants;
}

}  // namespace Orvane
