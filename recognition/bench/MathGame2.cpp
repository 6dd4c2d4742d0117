/*
 * Follows the pointer and, on release, turns the raw samples into currentData. Scoring waits for a
 * call of CheckNumber, which compares that data with the shared patterns and returns an empty name
 * while there is no data.
 */
#include "recognition/bench/MathGame2.h"

#include "platform/core/Log.h"
#include "recognition/NumberDetectionUtils.h"
#include "recognition/PackagedPatterns.h"
#include "recognition/bench/GroupScore.h"

#include <sstream>

namespace Orvane {

void MathGame2::Update(float) {
    if (!pointer) return;
    pointer->Track(points);
    if (!pointer->ReleasedThisFrame()) return;
    std::vector<Vector3> raw;
    for (Vector2 p : points) raw.emplace_back(p);
    currentData = NumberDetection::Utils::GetNumberData(raw, 0);
}

std::string MathGame2::CheckNumber() const {
    if (!currentData) return "";
    const GroupScore::Weights weights{.pair = 0.2f, .mismatch = 0.0f, .nearestShare = true};
    std::string best;
    float bestScore = 0.0f;
    for (const NumberData& pattern : PackagedPatterns::Shared()->NumberDatas()) {
        const float score = GroupScore::Score(*currentData, pattern, weights, weights);
        std::ostringstream line;
        line << "Eval " << pattern.name << " :" << score;
        Log(line.str());
        // The first pattern is taken whatever its score, so a best score below zero still wins; a
        // tie keeps the earlier pattern.
        if (best.empty() || score > bestScore) best = pattern.name, bestScore = score;
    }
    Log("The number is: " + best);
    return best;
}

}  // namespace Orvane
