/*
 * Paints a node tree depth first, each node before its children. Two descriptions of the same
 * place run side by side: the canvas transform, which does the drawing, and toWorld, which serves
 * to skip components whose drawn area lies outside the visible box. Paint places a node and
 * narrows the box at a mask, and PaintComponents draws the node's own components.
 */
#include "platform/TreePainter.h"

#include "platform/Canvas.h"
#include "platform/Component.h"
#include "platform/Node.h"
#include "platform/RectMask.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Orvane {
namespace {

// A collapsed scale would leave the backend without an invertible transform.
bool Collapsed(Vector2 scale) {
    // One flat axis is enough, and the sign does not matter, so mirrored nodes with a scale of -1
    // are still painted.
    return std::fabs(scale.x) < 1e-6f || std::fabs(scale.y) < 1e-6f;
}

// The world-space box around a rectangle of a frame that `toWorld` maps.
Rect WorldBox(const Transform2D& toWorld, const Rect& rect) {
    // All four corners are needed, since under rotation any of them can be the outermost: a 10 by
    // 10 square turned by 45 degrees needs a box about 14.1 wide.
    const Vector2 corners[] = {toWorld.Apply(rect.Min()), toWorld.Apply({rect.x + rect.width, rect.y}),
                               toWorld.Apply({rect.x, rect.y + rect.height}), toWorld.Apply(rect.Max())};
    Vector2 low = corners[0], high = corners[0];
    for (const Vector2& corner : corners) {
        low = {std::min(low.x, corner.x), std::min(low.y, corner.y)};
        high = {std::max(high.x, corner.x), std::max(high.y, corner.y)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

// Touching edges count as overlap, so an area of zero width or height inside the box still passes.
bool Overlap(const Rect& a, const Rect& b) {
    return a.x <= b.x + b.width && b.x <= a.x + a.width && a.y <= b.y + b.height && b.y <= a.y + a.height;
}

Rect Intersection(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    // Boxes that do not meet give a size of 0, never a negative one: 0 to 10 and 20 to 30 give x
    // 20, width 0.
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// `toWorld` maps the node's own frame; `visible` is the world-space box that can still be seen.
void PaintComponents(const Node& node, const Rect& rect, Canvas& canvas, const Transform2D& toWorld,
                     const Rect& visible) {
    bool drawsAny = false;
    for (auto& component : node.Components())
        drawsAny = drawsAny || (component->Enabled() && component->Draws());
    if (!drawsAny) return;
    // The drawing frame: origin at the rectangle's top-left, y down.
    const Transform2D drawingToWorld = toWorld * Transform2D::Translation({rect.x, rect.y + rect.height}) *
                                       Transform2D::Scaling({1.0f, -1.0f});
    // These three calls must match drawingToWorld. For a rectangle at (-50, -20) of size 100 by
    // 40, the drawing point (0, 0) lands on (-50, 20) and (0, 40) on (-50, -20).
    canvas.Save();
    canvas.Translate({rect.x, rect.y + rect.height});
    canvas.Scale({1.0f, -1.0f});
    const Vector2 size{rect.width, rect.height};
    for (auto& component : node.Components()) {
        if (!component->Enabled() || !component->Draws()) continue;
        const std::optional<Rect> area = component->DrawnArea(canvas, size);
        // A component that reports no area cannot be judged and is drawn regardless.
        if (!area || Overlap(WorldBox(drawingToWorld, *area), visible)) component->Draw(canvas, size);
    }
    canvas.Restore();
}

// `parentRect` is the parent's LocalRect(), `parentToWorld` maps the parent's frame.
void Paint(const Node& node, Canvas& canvas, const Rect& parentRect, const Transform2D& parentToWorld,
           Rect visible) {
    // Returning here drops the whole subtree, since children are reached only through this call.
    if (!node.ActiveSelf() || node.opacity <= 0.0f || Collapsed(node.localScale)) return;
    const Rect rect = node.LocalRectIn(parentRect);
    const Vector2 position = node.LocalPositionIn(parentRect);
    // Each step below is applied to both the canvas and toWorld, in the order position, rotation,
    // scale. If they differed, components would be skipped by a place where they are not drawn.
    Transform2D toWorld = parentToWorld * Transform2D::Translation(position);
    canvas.Save();
    canvas.Translate(position);
    if (node.rotation != 0.0f) {
        const float radians = node.rotation * std::numbers::pi_v<float> / 180.0f;
        canvas.Rotate(radians);
        toWorld = toWorld * Transform2D::Rotation(radians);
    }
    if (node.localScale != Vector2{1.0f, 1.0f}) {
        canvas.Scale(node.localScale);
        toWorld = toWorld * Transform2D::Scaling(node.localScale);
    }
    if (node.opacity < 1.0f) canvas.MultiplyOpacity(node.opacity);
    PaintComponents(node, rect, canvas, toWorld, visible);
    // The mask is applied after the node's own components, so it clips only descendants. The box
    // is passed by value, so siblings keep the wider one. On a rotated node it is larger than the
    // rectangle, and ClipRect makes the exact cut.
    auto* mask = node.GetComponent<RectMask>();
    if (mask && mask->Enabled()) {
        canvas.ClipRect(rect);
        visible = Intersection(visible, WorldBox(toWorld, rect));
    }
    for (auto& child : node.Children()) Paint(*child, canvas, rect, toWorld, visible);
    canvas.Restore();
}

}  // namespace

void PaintTree(const Node& node, Canvas& canvas, const Rect& visible) {
    const Node* parent = node.Parent();
    // Only toWorld receives the parent's transform here, so the canvas must already be in the
    // parent's frame. A root is laid out against a default rectangle.
    Paint(node, canvas, parent ? parent->LocalRect() : Rect{},
          parent ? parent->LocalToWorld() : Transform2D{}, visible);
}

}  // namespace Orvane
