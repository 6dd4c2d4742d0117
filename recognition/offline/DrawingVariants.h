#pragma once

#include "recognition/TimedPoint.h"

#include <vector>

namespace Orvane {

// Ways one writer's digit differs from another's, applied to a tablet
// recording before the live protocol scales and resamples it.
struct DrawingVariant {
    float shear = 0.0f;  // x moves by shear times the height: another slant
    float speed = 1.0f;  // the same path in 1/speed of the time: sparser (>1) or denser touch points
    float width = 1.0f;  // x scaled by width: a narrower (<1) or wider hand
    float phase = 0.0f;  // touch-down that many tablet samples later: other sampling instants
};

std::vector<TimedStroke> Varied(const std::vector<TimedStroke>& strokes, DrawingVariant variant);

// Every shear at the recorded speed, width and phase, then every other speed,
// width and phase alone, unslanted.
std::vector<DrawingVariant> DrawingVariants(const std::vector<float>& shears,
                                            const std::vector<float>& speeds,
                                            const std::vector<float>& widths,
                                            const std::vector<float>& phases);

}  // namespace Orvane
