/*
 * Blends floats, vectors and colours by component; t is not clamped, so 0 to 10 at 1.1 gives 11.
 */
#pragma once

#include "platform/core/Color.h"
#include "platform/core/Vector2.h"

namespace Orvane {

constexpr float Lerp(float from, float to, float t) { return from + (to - from) * t; }
constexpr Vector2 Lerp(Vector2 from, Vector2 to, float t) {
    return {Lerp(from.x, to.x, t), Lerp(from.y, to.y, t)};
}
constexpr Color Lerp(Color from, Color to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

}  // namespace Orvane
