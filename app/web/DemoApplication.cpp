/*
 * Runs a one-screen drawing demo in which each pointer leaves an ink trail on a pad. Pointer
 * events grow a live stroke per pointer id, and the end of the press moves it to the finished list
 * and saves the new total in the preferences. Draw repaints the whole screen from that state, with
 * its layout worked out from the size last given to Resize, so Resize has to come before the first
 * Draw.
 */
#include "app/web/DemoApplication.h"

#include "platform/Log.h"
#include "platform/PreferencesStore.h"
#include "platform/Services.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Orvane {
namespace {

constexpr Color BACKGROUND = Color::FromRgb(0xFFF6E5);
constexpr Color INK = Color::FromRgb(0x2E4A7D);
constexpr Color ACCENT = Color::FromRgb(0xFF8A3D);
constexpr Color PAD = Color::FromRgb(0xFFFFFF);
constexpr const char* STROKES_KEY = "demo_strokes";

// A square of 60% of the shorter side, centred, then lowered by 5% of the height to leave room for
// the header. For 1280 x 800 the side is 480, x is 400 and y is 160 + 40 = 200.
Rect PadRect(Vector2 size) {
    const float side = std::min(size.x, size.y) * 0.6f;
    return {(size.x - side) * 0.5f, (size.y - side) * 0.5f + size.y * 0.05f, side, side};
}

Path Star(Vector2 centre, float outer, float inner, float turn) {
    Path path;
    for (int i = 0; i < 10; ++i) {
        const float radius = i % 2 == 0 ? outer : inner;
        // Ten corners, 36 degrees apart, alternate between the two radii and make five points.
        // With y pointing down and a turn of 0, the first corner is straight above the centre and
        // the rest follow clockwise.
        const float angle = turn + static_cast<float>(i) * 3.14159265f / 5.0f;
        const Vector2 p{centre.x + radius * std::sin(angle), centre.y - radius * std::cos(angle)};
        i == 0 ? path.MoveTo(p) : path.LineTo(p);
    }
    return path.Close(), path;
}

}  // namespace

// Reads the preferences at once, so the services must be installed before this object is built.
// With no stored count it starts from 0.
DemoApplication::DemoApplication() : keptStrokes_(Services::Preferences().GetInt(STROKES_KEY).value_or(0)) {
    Log("DemoApplication: " + std::to_string(keptStrokes_) + " strokes kept from earlier visits");
}

void DemoApplication::Resize(Vector2 logicalSize, float pixelRatio) {
    size_ = logicalSize;
    pixelRatio_ = pixelRatio;
}

void DemoApplication::Pointer(const PointerEvent& event) {
    switch (event.type) {
        // Starts a new stroke with its first point, replacing one still live under the same id.
        case PointerEvent::Type::Press: liveStrokes_[event.pointerId] = {event.position}; break;
        case PointerEvent::Type::Move: {
            auto stroke = liveStrokes_.find(event.pointerId);
            // A move with no press before it, such as a hovering mouse, draws nothing.
            if (stroke != liveStrokes_.end()) stroke->second.push_back(event.position);
            break;
        }
        case PointerEvent::Type::Release:
        // A cancelled stroke is kept and counted just like a released one.
        case PointerEvent::Type::Cancel: {
            auto stroke = liveStrokes_.find(event.pointerId);
            if (stroke == liveStrokes_.end()) break;
            finishedStrokes_.push_back(std::move(stroke->second));
            liveStrokes_.erase(stroke);
            // Saved after each stroke, so the total does not depend on an orderly shutdown.
            Services::Preferences().SetInt(STROKES_KEY, ++keptStrokes_);
            break;
        }
    }
}

void DemoApplication::Key(const KeyEvent& event) {
    // Acts on the press only, so letting the key go does not count a second time.
    if (event.key != KeyEvent::Key::Back || !event.pressed) return;
    ++backPresses_;
    // Clears the finished ink; strokes still being drawn and the saved total stay.
    finishedStrokes_.clear();
    Log("DemoApplication: back " + std::to_string(backPresses_));
}

void DemoApplication::Frame(float deltaSeconds) { seconds_ += deltaSeconds; }

void DemoApplication::Draw(Canvas& canvas) {
    canvas.Clear(BACKGROUND);
    DrawHeader(canvas);
    DrawWritingPad(canvas);
}

void DemoApplication::DrawHeader(Canvas& canvas) const {
    // Header sizes follow the shorter side: 390 across gives a unit of 19.5 and a title size of
    // 31.2.
    const float unit = std::min(size_.x, size_.y) / 20.0f;
    TextStyle title{unit * 1.6f, true, INK, TextAlign::Center};
    canvas.DrawText("Write a digit", {size_.x * 0.5f, unit * 3.0f}, title);
    TextStyle info{unit * 0.7f, false, INK.WithAlpha(0.7f), TextAlign::Center};
    // to_string writes six decimals, so four characters turn 2.000000 into "2.00".
    const std::string line = std::to_string(static_cast<int>(size_.x)) + " x " + std::to_string(static_cast<int>(size_.y)) +
                             " @" + std::to_string(pixelRatio_).substr(0, 4) + "   strokes " +
                             std::to_string(keptStrokes_) + "   back " + std::to_string(backPresses_);
    canvas.DrawText(line, {size_.x * 0.5f, unit * 4.4f}, info);

    const float picture = unit * 2.2f;
    const float shelf = size_.y - unit * 1.2f - picture;
    canvas.DrawPicture("star", {size_.x * 0.5f + picture * 0.1f, shelf, picture, picture}, Color{});
    // The crown ends 0.1 picture widths left of the middle and the star starts 0.1 to the right,
    // so the pair is centred.
    canvas.DrawPicture("crown", {size_.x * 0.5f - picture * 1.1f, shelf, picture, picture}, Color::FromRgb(0x7FB8FF));

    canvas.Save();
    // The star is built around the origin, so moving first and then rotating spins it about its
    // own centre. Restore keeps the turn from reaching the pad drawn next.
    canvas.Translate({unit * 2.0f, unit * 2.4f});
    canvas.Rotate(seconds_ * 0.8f);
    canvas.FillPath(Star({0.0f, 0.0f}, unit * 1.1f, unit * 0.5f, 0.0f), ACCENT);
    canvas.Restore();
}

void DemoApplication::DrawWritingPad(Canvas& canvas) const {
    const Rect pad = PadRect(size_);
    const float radius = pad.width * 0.08f;
    canvas.FillRoundedRect({pad.x + 4.0f, pad.y + 6.0f, pad.width, pad.height}, radius, INK.WithAlpha(0.12f));
    canvas.FillRoundedRect(pad, radius, PAD);
    canvas.StrokeRoundedRect(pad, radius, 3.0f, ACCENT);
    // A pad 234 wide gives lines of about 8.4; below 168 the minimum of 6 takes over.
    const float ink = std::max(6.0f, pad.width / 28.0f);
    canvas.Save();
    // Strokes may start or run outside the pad. They are stored whole, and only the part inside is
    // shown.
    canvas.ClipRect(pad);
    for (const auto& stroke : finishedStrokes_) canvas.DrawPolyline(stroke, ink, INK);
    // Live strokes come last, so they lie over finished ink, and change from ACCENT to INK once
    // they end.
    for (const auto& [id, stroke] : liveStrokes_) canvas.DrawPolyline(stroke, ink, ACCENT);
    canvas.Restore();
}

}  // namespace Orvane
