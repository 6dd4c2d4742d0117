/*
 * Turns draw calls into a list that tests can read back. Transform, opacity and clip calls change
 * one current state, which Save pushes and Restore pops. Every draw call ends in Record, which
 * stores the shape together with that state, so later changes don't touch earlier entries. Bounds
 * are the upright box around the mapped corners, which makes a rotated shape's entry larger than
 * the shape itself.
 */
#pragma once

#include "platform/core/Transform2D.h"
#include "platform/scene/Canvas.h"

#include <algorithm>
#include <string>
#include <vector>

namespace Orvane {

// A Canvas that remembers what was drawn, with each shape's bounds mapped to
// canvas pixels (y down) through the transform in force, so tests can check
// where things landed. Text measures as 0.5 em per byte.
class RecordingCanvas : public Canvas {
public:
    struct Call {
        std::string kind;   // "rect", "picture", "text", "polyline", "path"
        std::string label;  // picture name or text
        Rect bounds;        // in canvas pixels
        Color color;
        float opacity = 1.0f;
        int clips = 0;  // clips in force
    };

    explicit RecordingCanvas(Vector2 size = {1280.0f, 800.0f}) : size_(size) {}

    std::vector<Call> calls;

    // Gives the first match in drawing order, or null. The pointer leads into calls, so a further
    // draw or a Clear can leave it dangling.
    const Call* Find(const std::string& label) const {
        auto found =
            std::find_if(calls.begin(), calls.end(), [&](const Call& c) { return c.label == label; });
        return found == calls.end() ? nullptr : &*found;
    }

    Vector2 Size() const override { return size_; }
    float PixelRatio() const override { return 1.0f; }
    void Save() override { stack_.push_back(state_); }
    // Needs a Save before it: back() and pop_back() on an empty stack are undefined.
    void Restore() override {
        state_ = stack_.back();
        stack_.pop_back();
    }
    void Translate(Vector2 offset) override {
        // The new map goes on the right of the product, here and in the methods below. Swapping
        // the sides changes the result, since a move followed by a turn differs from a turn
        // followed by a move.
        state_.transform = state_.transform * Transform2D::Translation(offset);
    }
    void Rotate(float radians) override {
        state_.transform = state_.transform * Transform2D::Rotation(radians);
    }
    void Scale(Vector2 factors) override {
        state_.transform = state_.transform * Transform2D::Scaling(factors);
    }
    void Transform(const Transform2D& map) override { state_.transform = state_.transform * map; }
    void MultiplyOpacity(float opacity) override { state_.opacity *= opacity; }
    // The count grows with nesting, but clipBounds holds just the newest rectangle, not its
    // overlap with outer ones. Both are part of State, so Restore brings back the outer values.
    void ClipRect(const Rect& rect) override {
        ++state_.clips;
        state_.clipBounds = Map(rect);
    }
    // Counted like a rectangle, but LastClip keeps reporting the rectangle set before it.
    void ClipPath(const Path&) override { ++state_.clips; }

    // Empties the list alone; transform, opacity, clips and saved states stay as they are.
    void Clear(Color) override { calls.clear(); }
    void FillRoundedRect(const Rect& rect, float, Color color) override { Record("rect", "", rect, color); }
    void StrokeRoundedRect(const Rect& rect, float, float, Color color) override {
        Record("rect", "", rect, color);
    }
    void FillPath(const Path& path, Color color) override { Record("path", "", PathBounds(path), color); }
    void StrokePath(const Path& path, float, Color color) override {
        Record("path", "", PathBounds(path), color);
    }
    void DrawPolyline(std::span<const Vector2> points, float, Color color) override {
        Record("polyline", std::to_string(points.size()), PointBounds(points), color);
    }
    void DrawPicture(std::string_view name, const Rect& dest, Color tint) override {
        Record("picture", std::string(name), dest, tint);
    }
    // Stored as a point without size, namely the origin passed in. For right-aligned text that is
    // the right end, not the start.
    void DrawText(std::string_view text, Vector2 origin, const TextStyle& style) override {
        Record("text", std::string(text), {origin.x, origin.y, 0.0f, 0.0f}, style.color);
    }
    TextMetrics MeasureText(std::string_view text, const TextStyle& style) override {
        // Eight bytes at size 20 give a width of 80, an ascent of 16 and a descent of 4.
        return {0.5f * style.size * static_cast<float>(text.size()), 0.8f * style.size, 0.2f * style.size};
    }

    Rect LastClip() const { return state_.clipBounds; }

private:
    struct State {
        Transform2D transform;
        float opacity = 1.0f;
        int clips = 0;
        Rect clipBounds;
    };

    Rect Map(const Rect& rect) const {
        // All four corners are mapped because after a rotation Min and Max alone no longer span
        // the shape.
        Vector2 corners[] = {
            rect.Min(), rect.Max(), {rect.x, rect.y + rect.height}, {rect.x + rect.width, rect.y}};
        std::vector<Vector2> mapped;
        for (Vector2 corner : corners) mapped.push_back(state_.transform.Apply(corner));
        return Bounds(mapped);
    }
    static Rect PointBounds(std::span<const Vector2> points) {
        return Bounds(std::vector<Vector2>(points.begin(), points.end()));
    }
    static Rect PathBounds(const Path& path) {
        std::vector<Vector2> points;
        for (auto& command : path.Commands())
            if (command.verb != Path::Verb::Close) points.push_back(command.p0);
        return PointBounds(points);
    }
    static Rect Bounds(const std::vector<Vector2>& points) {
        if (points.empty()) return {};
        // Starting from the first point, not from zero, keeps the origin out of the box.
        Vector2 min = points[0], max = points[0];
        for (Vector2 p : points) {
            min = {std::min(min.x, p.x), std::min(min.y, p.y)};
            max = {std::max(max.x, p.x), std::max(max.y, p.y)};
        }
        return {min.x, min.y, max.x - min.x, max.y - min.y};
    }
    void Record(const char* kind, std::string label, const Rect& rect, Color color) {
        calls.push_back({kind, std::move(label), Map(rect), color, state_.opacity, state_.clips});
    }

    Vector2 size_;
    State state_;
    std::vector<State> stack_;
};

}  // namespace Orvane
