/*
 * Scores a drawing's features against a set of patterns and returns the number of the best match.
 * CheckNumber groups the drawing's features, scores every pattern unshifted, keeps the leaders and
 * scores those again under all nine shift pairs, working on blocks of patterns at a time. The
 * static functions at the end compute scores from plain entry lists instead, one pattern and shift
 * per call of Eval. Both routes settle equal scores by order, so the loop nesting and the strict
 * comparisons are part of the result.
 */
#include "recognition/DigitClassifier.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <utility>

namespace Orvane {
namespace {

// One half of the literal score: groups of consecutive drawn entries with the
// same key, each compared with the pattern's group at the shifted key.
template <typename Lookup>
float AddHalfLiteral(float score, const std::vector<Vector2>& drawn, bool byX, int delta, Lookup lookup) {
    const auto key = [byX](const Vector2& p) { return byX ? p.x : p.y; };
    const auto value = [byX](const Vector2& p) { return byX ? p.y : p.x; };
    const auto byValue = [&](const Vector2& a, const Vector2& b) { return value(a) < value(b); };
    size_t begin = 0;
    // Only neighbouring entries with exactly equal keys form a group, so `drawn` has to arrive
    // with equal keys side by side; a key that came back later would be scored as a second group.
    while (begin < drawn.size()) {
        size_t end = begin + 1;
        while (end < drawn.size() && key(drawn[end]) == key(drawn[begin])) ++end;
        std::vector<Vector2> group(drawn.begin() + begin, drawn.begin() + end);
        std::vector<Vector2> other = lookup(key(drawn[begin]) + static_cast<float>(delta));
        if (group.size() == other.size()) {
            std::stable_sort(group.begin(), group.end(), byValue);
            std::stable_sort(other.begin(), other.end(), byValue);
            for (size_t i = 0; i < group.size(); ++i) {
                // Values are paired by rank after sorting. A pair 30 apart adds 10 - 3 = 7, and
                // one more than 100 apart lowers the score.
                score += std::abs(value(group[i]) - value(other[i])) * -0.1f + 10.0f;
            }
        } else {
            // Groups of 3 and 1 cost 5 * 2 = 10, and a key the pattern lacks costs 5 per drawn
            // point. The casts come before the subtraction because unsigned sizes would wrap below
            // zero.
            score -= static_cast<float>(
                5 * std::abs(static_cast<int>(group.size()) - static_cast<int>(other.size())));
        }
        begin = end;
    }
    return score;
}

std::vector<Vector2> EntriesWithKey(float key, const std::vector<Vector2>& entries, bool byX) {
    std::vector<Vector2> found;
    for (const Vector2& entry : entries) {
        const float k = byX ? entry.x : entry.y;
        // Stopping here relies on entries sorted by ascending key; in an unsorted list later
        // matches would be missed.
        if (k > key) break;
        if (k == key) found.push_back(entry);
    }
    return found;
}

// The best CANDIDATES (index, score) pairs so far, best first; a later index
// with an equal score does not displace an earlier one.
class Leaders {
public:
    bool Full() const { return indexes.size() == DigitClassifier::CANDIDATES; }
    float Last() const { return scores_.back(); }

    // A new score goes in front of the first one it strictly beats, so it lands behind its equals:
    // 7 offered to 9, 7, 4 becomes third. Both lists change at the same position to stay parallel,
    // and hold one extra item until the last is dropped.
    void Offer(int index, float score) {
        if (Full() && !(score > scores_.back())) return;
        const size_t at = std::find_if(scores_.begin(), scores_.end(), [&](float s) { return score > s; }) -
                          scores_.begin();
        indexes.insert(indexes.begin() + at, index);
        scores_.insert(scores_.begin() + at, score);
        if (indexes.size() > DigitClassifier::CANDIDATES) {
            indexes.pop_back();
            scores_.pop_back();
        }
    }

    std::vector<int> indexes;

private:
    std::vector<float> scores_;
};

}  // namespace

DigitClassifier::DigitClassifier(std::shared_ptr<const PatternSet> patterns)
    : patterns_(std::move(patterns)) {
    assert(patterns_);
}

int DigitClassifier::CheckNumber(const std::optional<NumberData>& currentData) const {
    // With no patterns there would be no candidates, and the default Match, whose eval of 0 passes
    // the rejection test, would index the list with -1.
    if (!currentData || patterns_->NumberDatas().empty()) return -1;
    const GroupedFeatures drawing(*currentData);
    const Match best = SecondPass(drawing, Candidates(FirstPass(drawing)));
    // A score of exactly REJECTION is still accepted.
    if (best.eval < REJECTION) return -1;
    return patterns_->NumberDatas()[best.pattern].number;
}

std::vector<float> DigitClassifier::FirstPass(const GroupedFeatures& drawing) const {
    const std::vector<GroupedFeatures>& grouped = patterns_->Grouped();
    std::vector<float> scores(grouped.size());
    // i carries on from the blocks into the last loop, which scores one by one the patterns that
    // no block covered. Blocks must follow set order, as a score's position is the pattern's
    // index.
    size_t i = 0;
    for (const PatternBlock& block : patterns_->Blocks()) {
        const PatternBlock::Row row = block.Score(drawing, 0, 0);
        std::copy(row.begin(), row.end(), scores.begin() + i);
        i += PatternBlock::LANES;
    }
    for (; i < grouped.size(); ++i) scores[i] = GroupedFeatures::Score(drawing, grouped[i], 0, 0);
    return scores;
}

std::vector<int> DigitClassifier::Candidates(const std::vector<float>& firstPass) {
    Leaders leaders;
    for (int i = 0; i < static_cast<int>(firstPass.size()); ++i) leaders.Offer(i, firstPass[i]);
    return leaders.indexes;
}

DigitClassifier::Match DigitClassifier::SecondPass(const GroupedFeatures& drawing,
                                                   const std::vector<int>& candidates) const {
    static_assert(CANDIDATES <= PatternBlock::LANES);
    assert(candidates.size() <= PatternBlock::LANES);
    Match best;
    if (candidates.empty()) return best;
    const std::vector<GroupedFeatures>& grouped = patterns_->Grouped();
    // Spare lanes repeat the last candidate.
    PatternBlock::Lanes lanes;
    // A block needs a pattern in every lane. With 5 candidates, lanes 0 to 4 take one each and
    // further lanes repeat candidate 4; their scores are never read, as the loop over c ends at
    // candidates.size(). The early return for an empty list also keeps size() - 1 from wrapping.
    for (size_t l = 0; l < lanes.size(); ++l)
        lanes[l] = &grouped[candidates[std::min(l, candidates.size() - 1)]];
    const PatternBlock block(lanes);
    // scores[shift][candidate], shifts in (x, y) order
    std::array<PatternBlock::Row, SHIFTS.size() * SHIFTS.size()> scores;
    for (size_t x = 0; x < SHIFTS.size(); ++x) {
        for (size_t y = 0; y < SHIFTS.size(); ++y) {
            // The shift pair (32, -32) has x = 2 and y = 0 and so fills row 2 * 3 + 0 = 6.
            scores[x * SHIFTS.size() + y] = block.Score(drawing, SHIFTS[x], SHIFTS[y]);
        }
    }
    // Candidates form the outer loop although scores are stored by shift, so that a tie goes to
    // the better ranked candidate before the shift order counts.
    for (size_t c = 0; c < candidates.size(); ++c) {
        for (size_t x = 0; x < SHIFTS.size(); ++x) {
            for (size_t y = 0; y < SHIFTS.size(); ++y) {
                const float eval = scores[x * SHIFTS.size() + y][c];
                // The pattern < 0 test takes the first score whatever its sign; against the
                // initial eval of 0, a drawing with only negative scores would otherwise find no
                // match.
                if (best.pattern < 0 || eval > best.eval) best = {candidates[c], SHIFTS[x], SHIFTS[y], eval};
            }
        }
    }
    return best;
}

std::vector<DigitClassifier::Evaluation> DigitClassifier::GetEvaluations(
    const NumberData& currentData, const std::vector<const NumberData*>& numberDatas,
    const std::vector<int>& deltaXs, const std::vector<int>& deltaYs) {
    std::vector<Evaluation> evaluations;
    for (const NumberData* pattern : numberDatas) {
        for (int deltaX : deltaXs) {
            for (int deltaY : deltaYs) {
                const float eval = Eval(currentData, pattern->finalX, pattern->finalY, deltaX, deltaY);
                // The entry keeps the caller's pointer, so the pattern has to outlive the returned
                // list.
                evaluations.push_back(
                    {pattern, pattern->name + "|" + std::to_string(deltaX) + "|" + std::to_string(deltaY),
                     eval});
            }
        }
    }
    // Stability keeps equal scores in the order of the loops above: pattern, then deltaX, then
    // deltaY.
    std::stable_sort(evaluations.begin(), evaluations.end(),
                     [](const Evaluation& a, const Evaluation& b) { return a.eval > b.eval; });
    return evaluations;
}

float DigitClassifier::Eval(const NumberData& currentData, const std::vector<Vector2>& _finalX,
                            const std::vector<Vector2>& _finalY, int deltaX, int deltaY) {
    float score = AddHalfLiteral(0.0f, currentData.finalX, true, deltaX,
                                 [&](float x) { return GetPositionWithX(x, _finalX); });
    // The y half continues from the x half's total. Adding two separate subtotals could round
    // differently in float and change the last bits.
    return AddHalfLiteral(score, currentData.finalY, false, deltaY,
                          [&](float y) { return GetPositionWithY(y, _finalY); });
}

std::vector<Vector2> DigitClassifier::GetPositionWithX(float x, const std::vector<Vector2>& _finalX) {
    return EntriesWithKey(x, _finalX, true);
}

std::vector<Vector2> DigitClassifier::GetPositionWithY(float y, const std::vector<Vector2>& _finalY) {
    return EntriesWithKey(y, _finalY, false);
}

}  // namespace Orvane
