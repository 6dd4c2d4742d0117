/*
 * Scores a drawing against a pattern by walking the drawing's entries in runs of equal key and
 * fetching the pattern's entries at the shifted key. Each run is ordered by its other coordinate,
 * merged by Refine if asked, then paired off or, when counts differ, handled by the weights.
 * Pattern entries at keys the drawing lacks are not visited and cost nothing. Score passes the
 * column total into the row half.
 */
#include "recognition/bench/GroupScore.h"

#include "recognition/DigitClassifier.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Orvane {
namespace {

struct Axis {
    bool byX;
    float Key(const Vector2& p) const { return byX ? p.x : p.y; }
    float Value(const Vector2& p) const { return byX ? p.y : p.x; }
};

float NearestShare(const std::vector<Vector2>& group, const std::vector<Vector2>& other,
                   const GroupScore::Weights& w) {
    if (other.empty()) return 0.0f;
    // Counts must differ here, as equal ones would make this divisor zero. With 2 drawn entries
    // against 3 it is 5, so at a pair weight of 0.2 an entry 10 units from its nearest earns (10 -
    // 2) / 5 = 1.6.
    const float share = 5.0f * std::abs(static_cast<float>(group.size()) - static_cast<float>(other.size()));
    float earned = 0.0f;
    for (const Vector2& drawn : group) {
        float nearest = std::numeric_limits<float>::max();
        for (const Vector2& p : other) nearest = std::min(nearest, (drawn - p).Magnitude());
        earned += std::max(0.0f, 10.0f - w.pair * nearest) / share;
    }
    return earned;
}

}  // namespace

std::vector<Vector2> GroupScore::Refine(const std::vector<Vector2>& group, bool byX) {
    if (group.size() <= 1) return group;
    const Axis axis{byX};
    std::vector<Vector2> merged;
    float sum = 0.0f;
    int count = 0;
    for (size_t i = 0; i < group.size(); ++i) {
        sum += axis.Value(group[i]);
        ++count;
        // The gap is measured between neighbours, so a long chain of small steps stays one
        // cluster. Values 0, 5, 60, 65 split at the jump of 55 and give means 2.5 and 62.5.
        if (i + 1 == group.size() || axis.Value(group[i + 1]) - axis.Value(group[i]) > CLUSTER_GAP) {
            const float mean = sum / static_cast<float>(count);
            const float key = axis.Key(group.front());
            merged.push_back(byX ? Vector2{key, mean} : Vector2{mean, key});
            sum = 0.0f;
            count = 0;
        }
    }
    return merged;
}

float GroupScore::AddHalf(float score, const std::vector<Vector2>& drawn, const std::vector<Vector2>& pattern,
                          bool byX, int delta, const Weights& weights) {
    const Axis axis{byX};
    const auto byValue = [axis](const Vector2& a, const Vector2& b) { return axis.Value(a) < axis.Value(b); };
    for (size_t begin = 0, end = 0; begin < drawn.size(); begin = end) {
        // Only adjacent entries are joined, so `drawn` must come sorted by its key.
        end = begin + 1;
        while (end < drawn.size() && axis.Key(drawn[end]) == axis.Key(drawn[begin])) ++end;
        std::vector<Vector2> group(drawn.begin() + begin, drawn.begin() + end);
        const float key = axis.Key(drawn[begin]) + static_cast<float>(delta);
        std::vector<Vector2> other = byX ? DigitClassifier::GetPositionWithX(key, pattern)
                                         : DigitClassifier::GetPositionWithY(key, pattern);
        std::stable_sort(group.begin(), group.end(), byValue);
        std::stable_sort(other.begin(), other.end(), byValue);
        if (weights.refine) {
            group = Refine(group, byX);
            other = Refine(other, byX);
        }
        // The counts compared are those left after merging. An exact pair adds 10; at a pair
        // weight of 0.1 a difference of 100 adds nothing, and a larger one lowers the score.
        if (group.size() == other.size()) {
            for (size_t i = 0; i < group.size(); ++i)
                score += std::abs(axis.Value(group[i]) - axis.Value(other[i])) * -weights.pair + 10.0f;
        } else if (weights.nearestShare) {
            score += NearestShare(group, other, weights);
        } else {
            score -= weights.mismatch *
                     std::abs(static_cast<float>(group.size()) - static_cast<float>(other.size()));
        }
    }
    return score;
}

float GroupScore::Score(const NumberData& drawing, const NumberData& pattern, const Weights& columns,
                        const Weights& rows, int deltaX, int deltaY) {
    const float score = AddHalf(0.0f, drawing.finalX, pattern.finalX, true, deltaX, columns);
    return AddHalf(score, drawing.finalY, pattern.finalY, false, deltaY, rows);
}

}  // namespace Orvane
