#pragma once

#include "platform/core/Color.h"
#include "platform/core/Path.h"
#include "platform/core/Rect.h"
#include "platform/core/Transform2D.h"
#include "platform/core/Vector2.h"

#include <span>
#include <string_view>

namespace Orvane {

enum class TextAlign { Left, Center, Right };

struct TextStyle {
    float size = 24.0f;  // em size in canvas units
    bool bold = false;
    Color color{0.0f, 0.0f, 0.0f, 1.0f};
    TextAlign align = TextAlign::Left;  // relative to the x of the origin
};

struct TextMetrics {
    float width = 0.0f;
    float ascent = 0.0f;   // above the baseline, positive
    float descent = 0.0f;  // below the baseline, positive
};

// The drawing surface of one frame, served by cairo (native, headless) and
// HTML Canvas2D (web). Coordinates are logical pixels with the origin at the
// top-left and y growing downwards; the backend maps them to device pixels.
// Transform, clip and opacity are state saved and restored by Save/Restore.
class Canvas {
public:
    virtual ~Canvas() = default;

    virtual Vector2 Size() const = 0;      // logical pixels
    virtual float PixelRatio() const = 0;  // device pixels per logical pixel

    virtual void Save() = 0;
    virtual void Restore() = 0;
    virtual void Translate(Vector2 offset) = 0;
    virtual void Rotate(float radians) = 0;
    virtual void Scale(Vector2 factors) = 0;
    // Applies a whole affine map at once, as the translations, rotations and scalings it was made of would.
    virtual void Transform(const Transform2D& map) = 0;
    virtual void MultiplyOpacity(float opacity) = 0;
    virtual void ClipRect(const Rect& rect) = 0;
    virtual void ClipPath(const Path& path) = 0;

    virtual void Clear(Color color) = 0;
    virtual void FillRoundedRect(const Rect& rect, float radius, Color color) = 0;
    virtual void StrokeRoundedRect(const Rect& rect, float radius, float lineWidth, Color color) = 0;
    virtual void FillPath(const Path& path, Color color) = 0;
    virtual void StrokePath(const Path& path, float lineWidth, Color color) = 0;
    // Round caps and joins, as a finger stroke looks.
    virtual void DrawPolyline(std::span<const Vector2> points, float lineWidth, Color color) = 0;
    // A packaged SVG picture ("pictures/<name>.svg") stretched into dest, its colours
    // multiplied by tint. Rasterised once per size by the backend and cached.
    virtual void DrawPicture(std::string_view name, const Rect& dest, Color tint) = 0;
    // UTF-8 text in the packaged font; origin is on the baseline.
    virtual void DrawText(std::string_view text, Vector2 origin, const TextStyle& style) = 0;
    virtual TextMetrics MeasureText(std::string_view text, const TextStyle& style) = 0;
};

}  // namespace Orvane
