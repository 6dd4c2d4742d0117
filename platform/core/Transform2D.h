#pragma once

#include "platform/core/Vector2.h"

#include <cmath>

namespace Orvane {

// An affine map of the plane: x' = a x + c y + tx, y' = b x + d y + ty.
// (A * B) applies B first, then A.
struct Transform2D {
    float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f, tx = 0.0f, ty = 0.0f;

    static Transform2D Translation(Vector2 offset) { return {1, 0, 0, 1, offset.x, offset.y}; }
    static Transform2D Scaling(Vector2 factors) { return {factors.x, 0, 0, factors.y, 0, 0}; }
    // Counter-clockwise in a y-up space.
    static Transform2D Rotation(float radians) {
        float cs = std::cos(radians), sn = std::sin(radians);
        return {cs, sn, -sn, cs, 0, 0};
    }

    Transform2D operator*(const Transform2D& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

    // A collapsed map (zero scale) has no inverse; it maps everything to the origin.
    Transform2D Inverse() const {
        float det = a * d - b * c;
        if (det == 0.0f) return {0, 0, 0, 0, 0, 0};
        float id = 1.0f / det;
        return {d * id, -b * id, -c * id, a * id, (c * ty - d * tx) * id, (b * tx - a * ty) * id};
    }
};

}  // namespace Orvane
