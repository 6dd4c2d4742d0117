/*
 * Computes each curve in closed form from a time clamped to 0..1, so a t that overran still ends
 * on 1. OutSine, OutQuad and OutCubic mirror their In curves as 1 - f(1 - t).
 */
#include "platform/core/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Orvane {

float Evaluate(Ease ease, float t) {
    constexpr float HALF_PI = std::numbers::pi_v<float> / 2.0f;
    constexpr float BACK = 1.70158f;  // the customary overshoot, about 10 %
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1.0f - std::cos(t * HALF_PI);
        case Ease::OutSine: return std::sin(t * HALF_PI);
        case Ease::InOutSine: return 0.5f * (1.0f - std::cos(t * 2.0f * HALF_PI));
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1.0f - (1.0f - t) * (1.0f - t);
        case Ease::InOutQuad: return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return 1.0f - (1.0f - t) * (1.0f - t) * (1.0f - t);
        case Ease::OutBack: {
            // u runs from -1 to 0: the start gives 1 - 2.70158 + 1.70158 = 0, and t = 0.5 already
            // gives about 1.088.
            float u = t - 1.0f;
            return 1.0f + (BACK + 1.0f) * u * u * u + BACK * u * u;
        }
    }
    return t;
}

}  // namespace Orvane
