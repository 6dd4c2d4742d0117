/*
 * Paints a tinted picture or rounded rectangle and shows a partial fill by clipping it. Draw
 * decides whether a fill applies, saves the canvas, lets ClipToFill narrow it, paints the shape at
 * full size and restores the canvas. Because the fill is a clip and not a smaller shape, the
 * picture is cut off rather than squeezed.
 */
#include "platform/widgets/Image.h"

#include "platform/core/Path.h"
#include "platform/scene/Canvas.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Orvane {
namespace {

// A pie from the top, clockwise on screen, large enough to cover the rectangle.
Path RadialFill(Vector2 size, float amount) {
    constexpr float SEGMENT = std::numbers::pi_v<float> / 36.0f;  // 5 degrees
    Vector2 center = size * 0.5f;
    // The whole diagonal is twice the distance from centre to corner, so the straight edges
    // between the 5 degree steps still pass outside the corners.
    float radius = size.Magnitude();
    float sweep = amount * 2.0f * std::numbers::pi_v<float>;
    Path pie;
    pie.MoveTo(center);
    for (float angle = 0.0f;; angle += SEGMENT) {
        // Capping the angle ends the pie exactly at the sweep: an amount of 0.26 is 93.6 degrees,
        // so the last points lie at 90 and 93.6.
        float a = std::min(angle, sweep);
        pie.LineTo(center + Vector2{std::sin(a), -std::cos(a)} * radius);  // drawing frame: y down
        if (a >= sweep) break;
    }
    pie.Close();
    return pie;
}

}  // namespace

void Image::Draw(Canvas& canvas, Vector2 size) const {
    Color tint = DrawColor();
    bool filled = fillMethod != FillMethod::None && fillAmount < 1.0f;
    if (tint.a <= 0.0f || (filled && fillAmount <= 0.0f)) return;
    // Only a fill changes the canvas state (its clip).
    if (filled) {
        canvas.Save();
        ClipToFill(canvas, size);
    }
    Rect rect{0.0f, 0.0f, size.x, size.y};
    if (picture.empty())
        canvas.FillRoundedRect(rect, cornerRadius, tint);
    else
        canvas.DrawPicture(picture, rect, tint);
    if (filled) canvas.Restore();
}

void Image::ClipToFill(Canvas& canvas, Vector2 size) const {
    float amount = std::clamp(fillAmount, 0.0f, 1.0f);
    switch (fillMethod) {
        case FillMethod::Horizontal: canvas.ClipRect({0.0f, 0.0f, size.x * amount, size.y}); break;
        case FillMethod::Vertical:
            // With y down, the bottom part starts lower: a height of 80 filled to 0.25 clips from
            // y 60, 20 high.
            canvas.ClipRect({0.0f, size.y * (1.0f - amount), size.x, size.y * amount});
            break;
        case FillMethod::Radial360: canvas.ClipPath(RadialFill(size, amount)); break;
        case FillMethod::None: break;
    }
}

void Image::Describe(nlohmann::json& state) const {
    state["picture"] = picture;
    state["fillAmount"] = fillAmount;
    state["color"] = {color.r, color.g, color.b, color.a};
}

}  // namespace Orvane
