#include "platform/TreePainter.h"

#include "platform/Canvas.h"
#include "platform/Component.h"
#include "platform/Node.h"
#include "platform/RectMask.h"

#include <cmath>
#include <numbers>

namespace Orvane {
namespace {

// A collapsed scale would leave the backend without an invertible transform.
bool Collapsed(Vector2 scale) {
    return std::fabs(scale.x) < 1e-6f || std::fabs(scale.y) < 1e-6f;
}

void PaintComponents(const Node& node, Canvas& canvas) {
    bool drawsAny = false;
    for (auto& component : node.Components())
        drawsAny = drawsAny || (component->Enabled() && component->Draws());
    if (!drawsAny) return;
    Rect rect = node.LocalRect();
    canvas.Save();
    canvas.Translate({rect.x, rect.y + rect.height});
    canvas.Scale({1.0f, -1.0f});
    for (auto& component : node.Components())
        if (component->Enabled() && component->Draws()) component->Draw(canvas, {rect.width, rect.height});
    canvas.Restore();
}

}  // namespace

void PaintTree(const Node& node, Canvas& canvas) {
    if (!node.ActiveSelf() || node.opacity <= 0.0f || Collapsed(node.localScale)) return;
    canvas.Save();
    canvas.Translate(node.LocalPosition());
    if (node.rotation != 0.0f) canvas.Rotate(node.rotation * std::numbers::pi_v<float> / 180.0f);
    if (node.localScale != Vector2{1.0f, 1.0f}) canvas.Scale(node.localScale);
    if (node.opacity < 1.0f) canvas.MultiplyOpacity(node.opacity);
    PaintComponents(node, canvas);
    auto* mask = node.GetComponent<RectMask>();
    if (mask && mask->Enabled()) canvas.ClipRect(node.LocalRect());
    for (auto& child : node.Children()) PaintTree(*child, canvas);
    canvas.Restore();
}

}  // namespace Orvane
