#pragma once

#include "recognition/TimedPoint.h"

#include <vector>

// Ways one writer's digit differs from another's, applied to a tablet
// recording before the live protocol scales and resamples it.
struct DrawingVariant {
    float shear = 0.0f;  // x moves by shear times the height: another slant
    float speed = 1.0f;  // the same path in 1/speed of the time: sparser (>1) or denser touch points
};

std::vector<Orvane::TimedStroke> Varied(const std::vector<Orvane::TimedStroke>& strokes, DrawingVariant variant);

// Every shear at the recorded speed, then every speed other than 1 unslanted.
std::vector<DrawingVariant> DrawingVariants(const std::vector<float>& shears, const std::vector<float>& speeds);
