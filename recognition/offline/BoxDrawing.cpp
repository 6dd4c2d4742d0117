/*
 * Converts a digit between a tablet recording and pointer positions on a canvas. Into scales and
 * resamples in device pixels, divides by pixelRatio, centres the digit and turns y downwards.
 * Delivered takes those canvas strokes back to device pixels with y up, and sets every time to 0.
 */
#include "recognition/offline/BoxDrawing.h"

#include "recognition/offline/LiveProtocol.h"

#include <algorithm>
#include <cmath>

namespace Orvane {
namespace {

// Rounds to the nearest eighth: 10.3 becomes 82.4, then 82, then 10.25.
float OnGrid(float value) { return std::round(value * 8.0f) / 8.0f; }

}  // namespace

BoxDrawing::CanvasStrokes BoxDrawing::Into(const std::vector<TimedStroke>& tablet, Rect box,
                                           float pixelRatio) {
    // A box of 200 by 100 gives 70 canvas pixels, which at a pixelRatio of 2 is resampled at 140
    // device pixels.
    const float size = FILL * std::min(box.width, box.height);
    const std::vector<TimedStroke> screen = LiveProtocol::ToScreen(tablet, size * pixelRatio);
    Vector2 extent;
    // Scaling has put the lower-left corner at the origin, so the largest coordinates are the
    // digit's width and height.
    for (const TimedStroke& stroke : screen)
        for (const TimedPoint& p : stroke)
            extent = {std::max(extent.x, p.position.x), std::max(extent.y, p.position.y)};
    extent = extent * (1.0f / pixelRatio);
    // The lower-left corner of the digit, y down.
    const Vector2 corner{box.x + (box.width - extent.x) / 2, box.y + (box.height + extent.y) / 2};
    CanvasStrokes canvas;
    for (const TimedStroke& stroke : screen) {
        auto& out = canvas.emplace_back();
        for (const TimedPoint& p : stroke) {
            const Vector2 logical = p.position * (1.0f / pixelRatio);
            out.push_back({OnGrid(corner.x + logical.x), OnGrid(corner.y - logical.y)});
        }
    }
    return canvas;
}

std::vector<TimedStroke> BoxDrawing::Delivered(const CanvasStrokes& canvas, float canvasHeight,
                                               float pixelRatio) {
    std::vector<TimedStroke> screen;
    for (const auto& stroke : canvas) {
        auto& out = screen.emplace_back();
        for (Vector2 p : stroke) out.push_back({Vector2{p.x, canvasHeight - p.y} * pixelRatio, 0.0f});
    }
    return screen;
}

}  // namespace Orvane
