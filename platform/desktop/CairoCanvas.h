#pragma once

#include "platform/desktop/CairoResources.h"
#include "platform/scene/Canvas.h"

#include <cairo.h>

#include <vector>

namespace Orvane {

// Canvas on a cairo context whose surface carries the device scale (the
// pixel ratio), so every call works in logical pixels. Opacity is a factor
// kept beside cairo's own state and multiplied into each colour, the way
// Canvas2D's globalAlpha works; the canvas lives for one frame.
class CairoCanvas final : public Canvas {
public:
    CairoCanvas(cairo_t* cr, Vector2 logicalSize, float pixelRatio, CairoResources& resources);

    Vector2 Size() const override { return size_; }
    float PixelRatio() const override { return pixelRatio_; }

    void Save() override;
    void Restore() override;
    void Translate(Vector2 offset) override;
    void Rotate(float radians) override;
    void Scale(Vector2 factors) override;
    void Transform(const Transform2D& map) override;
    void MultiplyOpacity(float opacity) override;
    void ClipRect(const Rect& rect) override;
    void ClipPath(const Path& path) override;

    void Clear(Color color) override;
    void FillRoundedRect(const Rect& rect, float radius, Color color) override;
    void StrokeRoundedRect(const Rect& rect, float radius, float lineWidth, Color color) override;
    void FillPath(const Path& path, Color color) override;
    void StrokePath(const Path& path, float lineWidth, Color color) override;
    void DrawPolyline(std::span<const Vector2> points, float lineWidth, Color color) override;
    void DrawPicture(std::string_view name, const Rect& dest, Color tint) override;
    void DrawText(std::string_view text, Vector2 origin, const TextStyle& style) override;
    TextMetrics MeasureText(std::string_view text, const TextStyle& style) override;

private:
    void SetColor(Color color);
    void AppendPath(const Path& path);
    void AppendRoundedRect(const Rect& rect, float radius);
    void SelectFont(const TextStyle& style);
    void StrokePolyline(std::span<const Vector2> points, float lineWidth, Color color);

    cairo_t* cr_;
    Vector2 size_;
    float pixelRatio_;
    CairoResources& resources_;
    std::vector<cairo_glyph_t> placedGlyphs_;  // reused by DrawText
    std::vector<float> devicePoints_;          // reused by DrawPolyline
    float opacity_ = 1.0f;
    std::vector<float> savedOpacity_;
};

}  // namespace Orvane
