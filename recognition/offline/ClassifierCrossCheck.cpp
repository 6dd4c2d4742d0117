/*
 * Runs one drawing through the indexed classifier and through the plain evaluation list, and
 * returns the first difference found. The steps follow the classifier's own order: first-pass
 * scores, candidates, best shifted match, digit. Each step feeds the next, so a later comparison
 * only means something once the earlier ones have agreed.
 */
#include "recognition/offline/ClassifierCrossCheck.h"

#include <cstring>
#include <map>

namespace Orvane {
namespace {

// Stricter than ==: 0.0 and -0.0 count as different, while two NaNs with the same bits count as
// equal.
bool SameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

}  // namespace

std::optional<std::string> CrossCheckClassifier(const DigitClassifier& classifier,
                                                const NumberData& drawing) {
    std::vector<const NumberData*> all;
    // The literal ranking is sorted by score and the fast scores are in pattern order, so this map
    // leads from a ranked entry back to its index.
    std::map<const NumberData*, int> indexOf;
    for (const NumberData& p : classifier.NumberDatas()) {
        indexOf[&p] = static_cast<int>(all.size());
        all.push_back(&p);
    }
    const GroupedFeatures grouped(drawing);
    const std::vector<float> fast = classifier.FirstPass(grouped);
    const auto literal = DigitClassifier::GetEvaluations(drawing, all, {0}, {0});
    for (const auto& evaluation : literal) {
        if (!SameBits(evaluation.eval, fast[indexOf[evaluation.numberData]])) {
            return "first-pass score of " + evaluation.numberData->name + " differs";
        }
    }
    const std::vector<int> candidates = DigitClassifier::Candidates(fast);
    std::vector<const NumberData*> literalCandidates;
    for (size_t rank = 0; rank < candidates.size(); ++rank) {
        // Compares the order as well as the choice, so tied scores have to be ranked alike on both
        // sides.
        if (indexOf[literal[rank].numberData] != candidates[rank]) return "candidate " + std::to_string(rank);
        literalCandidates.push_back(literal[rank].numberData);
    }
    // The code below reads second.front() and the best pattern's index, which need at least one
    // candidate.
    if (candidates.empty()) return std::nullopt;
    const std::vector<int> shifts(DigitClassifier::SHIFTS.begin(), DigitClassifier::SHIFTS.end());
    const auto second = DigitClassifier::GetEvaluations(drawing, literalCandidates, shifts, shifts);
    const DigitClassifier::Match best = classifier.SecondPass(grouped, candidates);
    // Built in the same form as the literal ids, name|deltaX|deltaY, so one string comparison
    // covers the pattern and both shifts.
    const std::string bestId =
        all[best.pattern]->name + "|" + std::to_string(best.deltaX) + "|" + std::to_string(best.deltaY);
    if (!SameBits(second.front().eval, best.eval) || second.front().id != bestId) {
        return "second pass: literal " + second.front().id + ", indexed " + bestId;
    }
    // The rejection rule is applied by hand to the literal result, to be compared with the full
    // CheckNumber call.
    const int literalDigit =
        second.front().eval < DigitClassifier::REJECTION ? -1 : second.front().numberData->number;
    if (classifier.CheckNumber(drawing) != literalDigit) return "digit differs";
    return std::nullopt;
}

}  // namespace Orvane
