#pragma once

#include "platform/core/Rect.h"
#include "platform/core/Vector2.h"
#include "recognition/TimedPoint.h"

#include <vector>

namespace Orvane {

// A recorded digit written into a box on screen as pointer drags, and the
// samples the box then records, so a replay can be checked against the
// evaluation pipeline fed with exactly those samples.
class BoxDrawing {
public:
    // The digit's larger side, as a share of the box's smaller side.
    static constexpr float FILL = 0.7f;

    using CanvasStrokes = std::vector<std::vector<Vector2>>;

    // `tablet` (a recording, y up) through the live protocol at the size that
    // fills FILL of `box` (canvas pixels, y down) on a screen of `pixelRatio`,
    // centred in the box, in canvas pixels on a 1/8 px grid so that the
    // runtime's conversions to device pixels are exact.
    static CanvasStrokes Into(const std::vector<TimedStroke>& tablet, Rect box, float pixelRatio);

    // The samples as a box records them: device pixels, y up.
    static std::vector<TimedStroke> Delivered(const CanvasStrokes& canvas, float canvasHeight,
                                              float pixelRatio);
};

}  // namespace Orvane
