#pragma once

#include "platform/scene/Canvas.h"

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace Orvane {

// Canvas on the page's HTML Canvas2D element "#canvas". Logical pixels are CSS
// pixels of the element; the backing store holds devicePixelRatio device pixels
// per logical pixel so lines and text stay sharp on dense screens.
class WebCanvas final : public Canvas {
public:
    WebCanvas();

    // Matches the backing store to the element's current CSS size and the
    // screen's pixel ratio; true when either changed since the last call.
    bool SyncSize();
    // Resets transform, clip and opacity before the application draws a frame.
    void BeginFrame();
    // A picture of the last frame was still being decoded and is missing from
    // it: the frame has to be drawn again even if the app changed nothing.
    bool Decoding() const { return decoding_; }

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
    // Flattens a path into the float records the page's drawing code replays.
    const std::vector<float>& Encode(const Path& path);

    Vector2 size_;
    float pixelRatio_ = 1.0f;
    std::vector<float> pathBuffer_;
    std::string textBuffer_;
    // Text measured once per (text, size, weight): layout and culling ask every frame.
    static constexpr std::size_t MAX_MEASURED = 4096;
    std::unordered_map<std::string, TextMetrics> measured_;
    std::string measureKey_;
    std::unordered_set<std::string> missingPictures_;
    bool decoding_ = false;
};

}  // namespace Orvane
