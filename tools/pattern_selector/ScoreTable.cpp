#include "ScoreTable.h"

#include "ParallelFor.h"
#include "recognition/DigitClassifier.h"
#include "recognition/ProgressBar.h"

#include <limits>

ScoreTable::ScoreTable(const std::vector<ScoreSample>& candidates, const std::vector<ScoreSample>& drawings_)
    : drawings(drawings_.size()),
      unshifted(candidates.size() * drawings),
      shifted(candidates.size() * drawings) {
    Orvane::ProgressBar progress("scoring", candidates.size());
    ParallelFor(candidates.size(), [&](size_t c) {
        const ScoreSample& pattern = candidates[c];
        for (size_t d = 0; d < drawings; ++d) {
            const ScoreSample& drawing = drawings_[d];
            float first = -std::numeric_limits<float>::infinity();
            float best = first;
            if (drawing.writer != pattern.writer) {
                for (int dx : Orvane::DigitClassifier::SHIFTS) {
                    for (int dy : Orvane::DigitClassifier::SHIFTS) {
                        const float s = Orvane::GroupedFeatures::Score(drawing.features, pattern.features, dx, dy);
                        if (dx == 0 && dy == 0) first = s;
                        best = std::max(best, s);
                    }
                }
            }
            unshifted[c * drawings + d] = first;
            shifted[c * drawings + d] = best;
        }
        progress.Advance();
    });
}
