/*
 * Fills the two score arrays in parallel, one block of candidates per task. Each task packs its
 * candidates into a PatternBlock, scores every drawing against all lanes at once, and stores the
 * results through Encoded. Tasks write separate candidate rows, so the arrays need no lock; only
 * the clamp count is shared, through an atomic.
 */
#include "ScoreTable.h"

#include "ParallelFor.h"
#include "recognition/DigitClassifier.h"
#include "recognition/PatternBlock.h"
#include "recognition/offline/ProgressBar.h"

#include <algorithm>
#include <array>
#include <atomic>

// Rounds to the nearest eighth: 12.3 becomes 98 steps and reads back as 12.25. Any infinity
// becomes the OWN_WRITER marker.
int16_t ScoreTable::Encoded(float score, size_t& clampedHere) {
    if (std::isinf(score)) return OWN_WRITER;
    constexpr float LIMIT = static_cast<float>(std::numeric_limits<int16_t>::max());
    const float steps = std::round(score * STEPS);
    if (steps > LIMIT || steps < -LIMIT) ++clampedHere;
    // The lower bound is -32767, not -32768, because that last value is OWN_WRITER; a very low
    // real score must not read back as -infinity.
    return static_cast<int16_t>(std::clamp(steps, -LIMIT, LIMIT));
}

namespace {

using Orvane::GroupedFeatures;
using Orvane::PatternBlock;

// Unshifted and best shifted score of one drawing against the LANES patterns of a block.
struct LaneScores {
    PatternBlock::Row first{}, best{};
};

// Tries every pair of shifts and keeps the maximum per lane. The pair (0, 0) also supplies the
// unshifted score, so best is never below first.
LaneScores ScoreBlock(const GroupedFeatures& drawing, const PatternBlock& block) {
    LaneScores out;
    out.first.fill(-std::numeric_limits<float>::infinity());
    out.best = out.first;
    for (int dx : Orvane::DigitClassifier::SHIFTS) {
        for (int dy : Orvane::DigitClassifier::SHIFTS) {
            const PatternBlock::Row scores = block.Score(drawing, dx, dy);
            for (int l = 0; l < PatternBlock::LANES; ++l) {
                if (dx == 0 && dy == 0) out.first[l] = scores[l];
                out.best[l] = std::max(out.best[l], scores[l]);
            }
        }
    }
    return out;
}

}  // namespace

// drawings_ is declared before the arrays in the class, so it is already set when their sizes are
// computed from it.
ScoreTable::ScoreTable(const std::vector<ScoreSample>& candidates, const std::vector<ScoreSample>& drawings)
    : drawings_(drawings.size()),
      unshifted_(candidates.size() * drawings_),
      shifted_(candidates.size() * drawings_) {
    constexpr size_t LANES = PatternBlock::LANES;
    Orvane::ProgressBar progress("scoring", candidates.size());
    std::atomic<size_t> clampedAll = 0;
    // Rounds up so that leftovers get a block: with 8 lanes, 20 candidates would make 3 blocks,
    // the last holding 16 to 19.
    ParallelFor((candidates.size() + LANES - 1) / LANES, [&](size_t blockIndex) {
        const size_t begin = blockIndex * LANES, end = std::min(candidates.size(), begin + LANES);
        // A short last block repeats its last pattern in the spare lanes.
        PatternBlock::Lanes lanes;
        for (size_t l = 0; l < LANES; ++l) lanes[l] = &candidates[std::min(begin + l, end - 1)].features;
        const PatternBlock block(lanes);
        size_t clampedHere = 0;
        for (size_t d = 0; d < drawings_; ++d) {
            const ScoreSample& drawing = drawings[d];
            // A block usually holds one writer's patterns: its own drawings need no scores.
            const bool anyOther =
                std::any_of(candidates.begin() + begin, candidates.begin() + end,
                            [&](const ScoreSample& c) { return c.writer != drawing.writer; });
            // The zeros of an empty LaneScores are never stored: without another writer in the
            // block, each pair below takes the own-writer branch.
            const LaneScores scores = anyOther ? ScoreBlock(drawing.features, block) : LaneScores{};
            for (size_t c = begin; c < end; ++c) {
                const bool own = drawing.writer == candidates[c].writer;
                const float none = -std::numeric_limits<float>::infinity();
                unshifted_[c * drawings_ + d] = Encoded(own ? none : scores.first[c - begin], clampedHere);
                shifted_[c * drawings_ + d] = Encoded(own ? none : scores.best[c - begin], clampedHere);
            }
        }
        // Added once per block, so threads seldom touch the shared counter. A pair can count
        // twice, once for each of its scores.
        clampedAll += clampedHere;
        progress.Advance(end - begin);
    });
    clamped_ = clampedAll;
}
