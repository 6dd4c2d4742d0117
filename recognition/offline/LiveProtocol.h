#pragma once

#include "recognition/CanonicalDigit.h"
#include "recognition/NumberData.h"
#include "recognition/TimedPoint.h"

#include <optional>
#include <vector>

namespace Orvane {

// How a tablet recording becomes a finger drawing on a touch screen, and the
// digit pipeline that a drawing then goes through. Replays and the evaluation
// use the same steps, so a figure measured here is what a box would see.
class LiveProtocol {
public:
    static constexpr int TABLET_RATE = 100;  // samples per second of the recordings
    static constexpr int SCREEN_RATE = 60;   // touch points per second of a screen

    // Uniform scale so the larger side of the digit's bounding box is `size`
    // pixels, its lower-left corner at the origin. A digit without extent is
    // only moved.
    static std::vector<TimedStroke> Scale(const std::vector<TimedStroke>& strokes, float size);

    // Sample i of the stroke is at i / TABLET_RATE s after its start: emits the
    // interpolated point at k / SCREEN_RATE s for k = 0, 1, ... while inside the
    // stroke, then the last point if it fell between two screen samples.
    static TimedStroke Resample(const TimedStroke& tabletStroke);

    // Scale, then resample every stroke: the drawing as a screen would deliver it.
    static std::vector<TimedStroke> ToScreen(const std::vector<TimedStroke>& tabletStrokes, float size);

    // The strokes' positions as a box holds them (z = 0), timing dropped.
    static CanonicalDigit::Strokes Points(const std::vector<TimedStroke>& screenStrokes);

    // The digit pipeline of a box: the strokes brought to the canonical side
    // (CanonicalDigit), each smoothed, all concatenated in order, reduced to
    // features (none below 3 points). `side` other than the box's is for
    // measuring which side to choose.
    static std::optional<NumberData> DrawingFeatures(const std::vector<TimedStroke>& screenStrokes,
                                                     int rotateAngle = 0, float side = CanonicalDigit::SIDE);
};

}  // namespace Orvane
