/*
 * Strokes the rules chosen by the bits of `edges` around or across the widget's rectangle, in its
 * draw colour. Several bits may be set at once, and each adds its own line.
 */
#include "layouts/RuleLines.h"

#include "platform/core/Path.h"
#include "platform/scene/Canvas.h"

#include <nlohmann/json.hpp>

#include <array>

namespace Orvane {
namespace {

constexpr float BRACKET_BOW = 0.12f;  // of the height: how far the bow reaches into the row

}  // namespace

void RuleLines::Draw(Canvas& canvas, Vector2 size) const {
    const Color ink = DrawColor();
    if (ink.a <= 0.0f || edges == 0) return;
    const float o = outset;
    auto line = [&](Vector2 from, Vector2 to) {
        const std::array<Vector2, 2> points{from, to};
        canvas.DrawPolyline(points, thickness, ink);
    };
    // `leftInset` shortens the top and bottom rules only: an inset of 10 with an outset of 4
    // starts them at x = 6.
    const float start = leftInset - o;
    if (edges & Top) line({start, -o}, {size.x + o, -o});
    if (edges & Bottom) line({start, size.y + o}, {size.x + o, size.y + o});
    if (edges & Left) line({-o, -o}, {-o, size.y + o});
    // The middle rule ignores `outset` and spans the exact width.
    if (edges & Middle) line({0.0f, size.y * 0.5f}, {size.x, size.y * 0.5f});
    if (edges & Bracket) {
        const float bow = size.y * BRACKET_BOW;
        Path path;
        path.MoveTo({-o, -o});
        // At height 100 the bow is 12: the control points lie 12 right of the start, and the curve
        // ends 6 left of it.
        path.CubicTo({-o + bow, size.y * 0.3f}, {-o + bow, size.y * 0.7f}, {-o - bow * 0.5f, size.y + o});
        canvas.StrokePath(path, thickness, ink);
    }
}

void RuleLines::Describe(nlohmann::json& state) const {
    state["edges"] = edges;
    state["outset"] = outset;
}

}  // namespace Orvane
