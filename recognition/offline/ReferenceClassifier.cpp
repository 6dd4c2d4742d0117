/*
 * Classifies a drawing in two passes. All patterns are scored without a shift, then the best few
 * are scored again over every shift, and the winner must reach the rejection limit. Both passes
 * work on pointers into the pattern set, which the shared pointer keeps alive.
 */
#include "recognition/offline/ReferenceClassifier.h"

#include <cassert>
#include <utility>

namespace Orvane {

ReferenceClassifier::ReferenceClassifier(std::shared_ptr<const PatternSet> patterns)
    : patterns_(std::move(patterns)) {
    assert(patterns_);
}

int ReferenceClassifier::CheckNumber(const std::optional<NumberData>& currentData) const {
    if (!currentData) return -1;
    std::vector<const NumberData*> all;
    for (const NumberData& pattern : patterns_->NumberDatas()) all.push_back(&pattern);
    const std::vector<DigitClassifier::Evaluation> first =
        DigitClassifier::GetEvaluations(*currentData, all, {0}, {0});
    // Relies on the evaluations being ordered best first; the size test covers sets smaller than
    // CANDIDATES.
    std::vector<const NumberData*> candidates;
    for (size_t i = 0; i < first.size() && i < DigitClassifier::CANDIDATES; ++i)
        candidates.push_back(first[i].numberData);
    const std::vector<int> shifts(DigitClassifier::SHIFTS.begin(), DigitClassifier::SHIFTS.end());
    const std::vector<DigitClassifier::Evaluation> second =
        DigitClassifier::GetEvaluations(*currentData, candidates, shifts, shifts);
    if (second.empty() || second.front().eval < DigitClassifier::REJECTION) return -1;
    return second.front().numberData->number;
}

}  // namespace Orvane
