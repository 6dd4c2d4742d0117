/*
 * Records a stroke from the pointer and ranks the patterns against it on release. Update keeps the
 * stroke twice: in device pixels, which feed the score, and in the line's frame, which feeds only
 * the drawn curve. BeginStroke, DigitPoints and Weights are the virtual steps through which a
 * subclass changes how lines are kept, strokes are joined and scores are weighted.
 */
#include "recognition/bench/MathGame3.h"

#include "platform/core/Log.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/Stage.h"
#include "recognition/NumberDetectionUtils.h"
#include "recognition/PackagedPatterns.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <sstream>

namespace Orvane {

using NumberDetection::Utils;

void MathGame3::Update(float) {
    if (!pointer) return;
    if (pointer->PressedThisFrame()) {
        linePositions.clear();
        BeginStroke();
    }
    const size_t before = points.size();
    pointer->Track(points);
    // A press counts even if points kept its size, so the list cleared above gets its starting
    // position.
    if (currentLine && (points.size() != before || pointer->PressedThisFrame())) {
        linePositions.push_back(currentLine->GetNode().WorldToLocal(pointer->LogicalPosition()));
    }
    if (currentLine && linePositions.size() >= 2) {
        std::vector<Vector3> local;
        for (Vector2 p : linePositions) local.emplace_back(p);
        // The curve is rebuilt from the unsmoothed positions each time, so smoothing never runs on
        // its own output.
        currentLine->points.clear();
        for (const Vector3& p : Utils::GetSmoothPoints(local, LINE_SMOOTHING))
            currentLine->points.push_back(p.XY());
    }
    if (!pointer->ReleasedThisFrame() || points.empty()) return;
    std::vector<Vector3> stroke;
    for (Vector2 p : points) stroke.emplace_back(p);
    // Smoothing comes before DigitPoints, which may join strokes; the other order would smooth
    // across the gap between two strokes.
    std::vector<Vector3> digit = DigitPoints(Utils::SmoothStroke(stroke));
    currentData = Utils::GetNumberData(digit, 0);
    CheckNumber();
}

void MathGame3::BeginStroke() {
    // The line made for the first stroke is reused by the later ones.
    if (!currentLine && lineTemplate)
        currentLine = Instantiate(*lineTemplate, GetNode()).GetComponent<UILineRenderer>();
}

std::vector<Vector3> MathGame3::DigitPoints(const std::vector<Vector3>& smoothed) { return smoothed; }

void MathGame3::Clear() {
    if (currentLine) currentLine->points.clear();
}

std::vector<MathGame3::Evaluation> MathGame3::CheckNumber() const {
    if (!currentData) return {};
    const auto start = std::chrono::steady_clock::now();
    const GroupScore::Weights weights = Weights();
    const float drawnEntries = static_cast<float>(currentData->finalX.size() + currentData->finalY.size());
    std::vector<Evaluation> ranking;
    for (const NumberData& pattern : PackagedPatterns::Shared()->NumberDatas()) {
        const float eval = GroupScore::Score(*currentData, pattern, weights, weights);
        const float diff =
            std::abs(drawnEntries - static_cast<float>(pattern.finalX.size() + pattern.finalY.size()));
        ranking.push_back({pattern.name + "|0|0", eval, eval / diff, diff});
    }
    // Stable, so equal scores keep the order of the pattern set.
    std::stable_sort(ranking.begin(), ranking.end(),
                     [](const Evaluation& a, const Evaluation& b) { return a.eval > b.eval; });
    for (const Evaluation& evaluation : ranking) {
        std::ostringstream line;
        line << evaluation.id << "\t" << evaluation.eval;
        Log(line.str());
    }
    std::ostringstream time;
    time << "Time = " << std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    Log(time.str());
    return ranking;
}

}  // namespace Orvane
