/*
 * Lets a scene be drawn into a number. Drawing and state calls go into a running hash, while size,
 * pixel ratio and text metrics come from the wrapped canvas, so drawing code that lays itself out
 * by them behaves as it would there. The hash is never reset, so each drawing to be compared needs
 * a fresh object, with Value read after its last call. The measurement cache belongs to the caller
 * and can serve many such objects.
 */
#pragma once

#include "platform/scene/Canvas.h"

#include <cstdint>
#include <string>
#include <unordered_map>

namespace Orvane {

// A Canvas that draws nothing and folds every call and its arguments into one
// 64-bit value: two frames with the same fingerprint would put the same pixels
// on the screen, so the stage can skip the second. Text is measured by the
// runtime's canvas, each (text, size, weight) once while the cache lives.
class FingerprintCanvas final : public Canvas {
public:
    using MeasureCache = std::unordered_map<std::string, TextMetrics>;

    // Both are kept by reference and must outlive this object.
    FingerprintCanvas(Canvas& measure, MeasureCache& cache) : measure_(measure), cache_(cache) {}

    // Equal values mean equal calls, up to a 64-bit hash collision.
    std::uint64_t Value() const { return hash_; }

    // The size is passed on without being mixed: a resize changes the fingerprint only through
    // what the drawing does with it.
    Vector2 Size() const override { return measure_.Size(); }
    float PixelRatio() const override { return measure_.PixelRatio(); }

    // Save and Restore paint nothing but decide how far a transform, clip or opacity reaches, so
    // moving a Restore past a fill must change the value.
    void Save() override { Mix(Op::Save); }
    void Restore() override { Mix(Op::Restore); }
    void Translate(Vector2 offset) override {
        Mix(Op::Translate);
        Mix(offset);
    }
    void Rotate(float radians) override {
        Mix(Op::Rotate);
        Mix(radians);
    }
    void Scale(Vector2 factors) override {
        Mix(Op::Scale);
        Mix(factors);
    }
    void Transform(const Transform2D& map) override;
    void MultiplyOpacity(float opacity) override {
        Mix(Op::MultiplyOpacity);
        Mix(opacity);
    }
    void ClipRect(const Rect& rect) override {
        Mix(Op::ClipRect);
        Mix(rect);
    }
    void ClipPath(const Path& path) override {
        Mix(Op::ClipPath);
        Mix(path);
    }

    void Clear(Color color) override {
        Mix(Op::Clear);
        Mix(color);
    }
    void FillRoundedRect(const Rect& rect, float radius, Color color) override;
    void StrokeRoundedRect(const Rect& rect, float radius, float lineWidth, Color color) override;
    void FillPath(const Path& path, Color color) override {
        Mix(Op::FillPath);
        Mix(path);
        Mix(color);
    }
    void StrokePath(const Path& path, float lineWidth, Color color) override;
    void DrawPolyline(std::span<const Vector2> points, float lineWidth, Color color) override;
    void DrawPicture(std::string_view name, const Rect& dest, Color tint) override;
    void DrawText(std::string_view text, Vector2 origin, const TextStyle& style) override;
    TextMetrics MeasureText(std::string_view text, const TextStyle& style) override;

private:
    // These values are hashed, so they must stay distinct. Reordering them changes every
    // fingerprint that contains a moved operation.
    enum class Op : std::uint8_t {
        Save,
        Restore,
        Translate,
        Rotate,
        Scale,
        Transform,
        MultiplyOpacity,
        ClipRect,
        ClipPath,
        Clear,
        FillRoundedRect,
        StrokeRoundedRect,
        FillPath,
        StrokePath,
        DrawPolyline,
        DrawPicture,
        DrawText
    };

    // Integers are widened explicitly because a plain int would be ambiguous between the 64-bit
    // and the float overload.
    void Mix(Op op) { Mix(static_cast<std::uint64_t>(op)); }
    void Mix(std::uint64_t value);
    void Mix(float value);
    void Mix(Vector2 value) {
        Mix(value.x);
        Mix(value.y);
    }
    void Mix(const Rect& rect) {
        Mix(rect.x);
        Mix(rect.y);
        Mix(rect.width);
        Mix(rect.height);
    }
    void Mix(Color color) {
        Mix(color.r);
        Mix(color.g);
        Mix(color.b);
        Mix(color.a);
    }
    void Mix(std::string_view text);
    void Mix(const Path& path);
    void Mix(const TextStyle& style);

    Canvas& measure_;
    MeasureCache& cache_;
    // Keeping the string as a member lets later lookups reuse its buffer.
    std::string key_;  // reused by MeasureText
    // The FNV-1a offset basis. It must not be zero: Op::Save mixes eight zero bytes, which would
    // leave a zero hash unchanged and make a leading Save vanish.
    std::uint64_t hash_ = 0xcbf29ce484222325ull;
};

}  // namespace Orvane
