/*
 * Decides by the pause between release and press whether a stroke continues the digit. The
 * inherited Update calls BeginStroke on the press and DigitPoints on the release; the latter
 * returns all joined strokes, so each release scores the whole digit again.
 */
#include "recognition/bench/MathGame4.h"

#include "platform/scene/Instantiate.h"
#include "platform/scene/Stage.h"

namespace Orvane {

float MathGame4::Now() const {
    const Stage* stage = GetStage();
    return stage ? static_cast<float>(stage->Clock().Time()) : 0.0f;
}

void MathGame4::BeginStroke() {
    if (Now() - lastPointerUpTime > JOIN_SECONDS) {
        finalPositions.clear();
        for (const Ref<UILineRenderer>& line : lines)
            if (UILineRenderer* renderer = line.Get()) Destroy(renderer->GetNode());
        lines.clear();
    }
    // Let go first, so that the new stroke leaves the previous line as drawn.
    currentLine.Reset();
    if (lineTemplate) {
        currentLine = Instantiate(*lineTemplate, GetNode()).GetComponent<UILineRenderer>();
        lines.push_back(currentLine);
    }
}

std::vector<Vector3> MathGame4::DigitPoints(const std::vector<Vector3>& smoothed) {
    lastPointerUpTime = Now();
    finalPositions.insert(finalPositions.end(), smoothed.begin(), smoothed.end());
    return finalPositions;
}

}  // namespace Orvane
