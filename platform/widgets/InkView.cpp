/*
 * Draws recorded strokes in two passes: the first finds the box around the points of all strokes,
 * the second maps them into the node's rectangle and on to drawing coordinates. One scale and one
 * centre serve all strokes, so they keep their places relative to each other.
 */
#include "platform/widgets/InkView.h"

#include "platform/scene/Canvas.h"
#include "platform/scene/Node.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>

namespace Orvane {

void InkView::Draw(Canvas& canvas, Vector2 size) const {
    // The bounds start inverted; if no stroke has a point, left stays greater than right and Draw
    // returns early.
    float left = std::numeric_limits<float>::max(), top = left;
    float right = std::numeric_limits<float>::lowest(), bottom = right;
    for (const auto& stroke : strokes) {
        for (const Vector3& p : stroke) {
            left = std::min(left, p.x);
            right = std::max(right, p.x);
            top = std::min(top, p.y);
            bottom = std::max(bottom, p.y);
        }
    }
    if (left > right || DrawColor().a <= 0.0f) return;
    // The line's half width stays inside the rectangle.
    const Vector2 room{std::max(0.0f, size.x - lineWidth), std::max(0.0f, size.y - lineWidth)};
    // The longer extent is fitted to the shorter side of the room: 200 by 50 in a room of 100 by
    // 60 scales by 60 / 200 = 0.3. A lone point has no extent, and scale 0 puts it in the centre.
    const float span = std::max(right - left, bottom - top);
    const float scale = span > 0.0f ? std::min(room.x, room.y) / span : 0.0f;
    const Rect rect = GetNode().LocalRect();
    const Vector2 centre = rect.Center();
    const Vector2 middle{(left + right) / 2, (top + bottom) / 2};
    std::vector<Vector2> drawn;
    for (const auto& stroke : strokes) {
        drawn.clear();
        for (const Vector3& p : stroke)
            drawn.push_back(GetNode().LocalToDrawing(
                {centre.x + (p.x - middle.x) * scale, centre.y + (p.y - middle.y) * scale}));
        if (drawn.size() == 1) drawn.push_back(drawn.front());  // a dot
        canvas.DrawPolyline(drawn, lineWidth, DrawColor());
    }
}

void InkView::Describe(nlohmann::json& state) const {
    state["strokes"] = strokes.size();
    state["lineWidth"] = lineWidth;
}

}  // namespace Orvane
