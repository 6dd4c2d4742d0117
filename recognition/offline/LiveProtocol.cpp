/*
 * Turns tablet strokes into the touch points of a screen, and those into digit features. ToScreen
 * scales the whole digit first and then resamples each stroke by itself, so the strokes keep their
 * relative places. DrawingFeatures takes strokes that are already on screen, drops their timing,
 * smooths them and extracts the features.
 */
#include "recognition/offline/LiveProtocol.h"

#include "recognition/NumberDetectionUtils.h"

#include <algorithm>
#include <limits>

namespace Orvane {

std::vector<TimedStroke> LiveProtocol::Scale(const std::vector<TimedStroke>& strokes, float size) {
    // The limits start inverted so that the first point replaces both. With no points at all the
    // extent below comes out negative and the scale falls back to 1.
    Vector2 low(std::numeric_limits<float>::max(), std::numeric_limits<float>::max());
    Vector2 high(std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest());
    for (const TimedStroke& stroke : strokes) {
        for (const TimedPoint& p : stroke) {
            low = {std::min(low.x, p.position.x), std::min(low.y, p.position.y)};
            high = {std::max(high.x, p.position.x), std::max(high.y, p.position.y)};
        }
    }
    const float extent = std::max(high.x - low.x, high.y - low.y);
    // One factor serves both axes, which keeps the proportions: a digit 20 wide and 50 high at
    // size 100 is doubled to 40 by 100. A single dot has extent 0 and would otherwise divide by
    // zero.
    const float scale = extent > 0.0f ? size / extent : 1.0f;
    std::vector<TimedStroke> scaled = strokes;
    for (TimedStroke& stroke : scaled) {
        for (TimedPoint& p : stroke) p.position = (p.position - low) * scale;
    }
    return scaled;
}

TimedStroke LiveProtocol::Resample(const TimedStroke& tabletStroke) {
    TimedStroke screen;
    if (tabletStroke.empty()) return screen;
    const int last = static_cast<int>(tabletStroke.size()) - 1;
    const float start = tabletStroke.front().t;
    // k / SCREEN_RATE <= last / TABLET_RATE, in whole numbers.
    for (int k = 0; k * TABLET_RATE <= last * SCREEN_RATE; ++k) {
        // Screen point k lies at tablet index k * 100 / 60, split into a whole part and a
        // remainder. For k = 1 that is index 1 with remainder 40, two thirds of the way to sample
        // 2; for k = 3 it is exactly sample 5.
        const int i = k * TABLET_RATE / SCREEN_RATE;
        const int remainder = k * TABLET_RATE % SCREEN_RATE;
        Vector2 position = tabletStroke[i].position;
        if (remainder != 0) {
            const float fraction = static_cast<float>(remainder) / static_cast<float>(SCREEN_RATE);
            // Sample i + 1 exists here: the loop condition keeps the position at or before `last`,
            // and a remainder means it lies past i.
            position += (tabletStroke[i + 1].position - position) * fraction;
        }
        screen.push_back({position, start + static_cast<float>(k) / SCREEN_RATE});
    }
    // With last = 4 the screen points end at index 3.33, so the pen-up point is added at 0.04 s.
    // With last = 5 the point for k = 3 is already the final sample, and adding it would double
    // it.
    if (last * SCREEN_RATE % TABLET_RATE != 0) {
        screen.push_back({tabletStroke.back().position, start + static_cast<float>(last) / TABLET_RATE});
    }
    return screen;
}

std::vector<TimedStroke> LiveProtocol::ToScreen(const std::vector<TimedStroke>& tabletStrokes, float size) {
    std::vector<TimedStroke> screen;
    for (const TimedStroke& stroke : Scale(tabletStrokes, size)) screen.push_back(Resample(stroke));
    return screen;
}

CanonicalDigit::Strokes LiveProtocol::Points(const std::vector<TimedStroke>& screenStrokes) {
    CanonicalDigit::Strokes strokes;
    for (const TimedStroke& stroke : screenStrokes) {
        std::vector<Vector3>& positions = strokes.emplace_back();
        positions.reserve(stroke.size());
        for (const TimedPoint& p : stroke) positions.emplace_back(p.position);
    }
    return strokes;
}

std::optional<NumberData> LiveProtocol::DrawingFeatures(const std::vector<TimedStroke>& screenStrokes,
                                                        int rotateAngle, float side) {
    // The smoothed points of all strokes form one list here, so the features no longer tell where
    // one stroke ended.
    std::vector<Vector3> finalPositions = CanonicalDigit::SmoothedPoints(Points(screenStrokes), side);
    return NumberDetection::Utils::GetNumberData(finalPositions, rotateAngle);
}

}  // namespace Orvane
