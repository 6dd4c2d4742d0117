/*
 * Converts the points from the node's own frame to drawing coordinates on each draw and strokes
 * them as one polyline; under two points or a fully transparent colour draws nothing.
 */
#include "platform/widgets/UILineRenderer.h"

#include "platform/scene/Canvas.h"

#include <nlohmann/json.hpp>

namespace Orvane {

void UILineRenderer::Draw(Canvas& canvas, Vector2) const {
    if (points.size() < 2 || DrawColor().a <= 0.0f) return;
    std::vector<Vector2> drawn;
    drawn.reserve(points.size());
    for (Vector2 point : points) drawn.push_back(GetNode().LocalToDrawing(point));
    canvas.DrawPolyline(drawn, lineWidth, DrawColor());
}

void UILineRenderer::Describe(nlohmann::json& state) const {
    state["points"] = points.size();
    state["lineWidth"] = lineWidth;
}

}  // namespace Orvane
