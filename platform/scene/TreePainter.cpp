#include "platform/scene/TreePainter.h"

#include "platform/scene/Canvas.h"
#include "platform/scene/Component.h"
#include "platform/scene/Node.h"
#include "platform/scene/RectMask.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Orvane {
namespace {

// A collapsed scale would leave the backend without an invertible transform.
bool Collapsed(Vector2 scale) { return std::fabs(scale.x) < 1e-6f || std::fabs(scale.y) < 1e-6f; }

// The world-space box around a rectangle of a frame that `toWorld` maps.
Rect WorldBox(const Transform2D& toWorld, const Rect& rect) {
    const Vector2 corners[] = {toWorld.Apply(rect.Min()), toWorld.Apply({rect.x + rect.width, rect.y}),
                               toWorld.Apply({rect.x, rect.y + rect.height}), toWorld.Apply(rect.Max())};
    Vector2 low = corners[0], high = corners[0];
    for (const Vector2& corner : corners) {
        low = {std::min(low.x, corner.x), std::min(low.y, corner.y)};
        high = {std::max(high.x, corner.x), std::max(high.y, corner.y)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

bool Overlap(const Rect& a, const Rect& b) {
    return a.x <= b.x + b.width && b.x <= a.x + a.width && a.y <= b.y + b.height && b.y <= a.y + a.height;
}

Rect Intersection(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// Where a walk stands: the maps from the current node's frame to the world and
// to the frame the canvas is in (the last node that saved canvas state), and the
// world-space box that can still be seen.
struct Frame {
    Transform2D toWorld;
    Transform2D toCanvas;
    Rect visible;
};

// Components that paint inside the visible box, in the frame Draw takes
// (origin at the rectangle's top-left, y down). Nothing visible, no canvas call.
void PaintComponents(const Node& node, const Rect& rect, Canvas& canvas, const Frame& frame) {
    const Transform2D drawing =
        Transform2D::Translation({rect.x, rect.y + rect.height}) * Transform2D::Scaling({1.0f, -1.0f});
    const Transform2D drawingToWorld = frame.toWorld * drawing;
    const Vector2 size{rect.width, rect.height};
    bool saved = false;
    for (auto& component : node.Components()) {
        if (!component->Enabled() || !component->Draws()) continue;
        const std::optional<Rect> area = component->DrawnArea(canvas, size);
        if (area && !Overlap(WorldBox(drawingToWorld, *area), frame.visible)) continue;
        if (!saved) {
            canvas.Save();
            canvas.Transform(frame.toCanvas * drawing);
            saved = true;
        }
        component->Draw(canvas, size);
    }
    if (saved) canvas.Restore();
}

// `parentRect` is the parent's LocalRect(). Only a node that fades or clips what
// it holds keeps its own canvas state; the others only pass their map down, so a
// long list scrolled out of view costs the canvas nothing.
void Paint(const Node& node, Canvas& canvas, const Rect& parentRect, Frame frame) {
    if (!node.ActiveSelf() || node.opacity <= 0.0f || Collapsed(node.localScale)) return;
    const Rect rect = node.LocalRectIn(parentRect);
    Transform2D local = Transform2D::Translation(node.LocalPositionIn(parentRect));
    if (node.rotation != 0.0f)
        local = local * Transform2D::Rotation(node.rotation * std::numbers::pi_v<float> / 180.0f);
    if (node.localScale != Vector2{1.0f, 1.0f}) local = local * Transform2D::Scaling(node.localScale);
    frame.toWorld = frame.toWorld * local;
    frame.toCanvas = frame.toCanvas * local;
    auto* mask = node.GetComponent<RectMask>();
    const bool clips = mask && mask->Enabled();
    const bool ownState = clips || node.opacity < 1.0f;
    if (ownState) {
        canvas.Save();
        canvas.Transform(frame.toCanvas);
        frame.toCanvas = {};
        if (node.opacity < 1.0f) canvas.MultiplyOpacity(node.opacity);
    }
    PaintComponents(node, rect, canvas, frame);
    if (clips) {
        canvas.ClipRect(rect);
        frame.visible = Intersection(frame.visible, WorldBox(frame.toWorld, rect));
    }
    for (auto& child : node.Children()) Paint(*child, canvas, rect, frame);
    if (ownState) canvas.Restore();
}

}  // namespace

void PaintTree(const Node& node, Canvas& canvas, const Rect& visible) {
    const Node* parent = node.Parent();
    Paint(node, canvas, parent ? parent->LocalRect() : Rect{},
          {parent ? parent->LocalToWorld() : Transform2D{}, Transform2D{}, visible});
}

}  // namespace Orvane
