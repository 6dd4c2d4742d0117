/*
 * Reads one drawing by template patterns and, when a model is set, by the pen's path, then settles
 * on a single digit. Read fills a Reading in order: first-pass scores, the second-pass winner, its
 * margin over the nearest other digit, and last the model's opinion. Combine and BothSure need
 * just that record and their limits, so they can be rerun on a stored Reading without the drawing.
 */
#include "recognition/DigitReader.h"

#include "recognition/GroupedFeatures.h"
#include "recognition/TrajectoryFeatures.h"

#include <algorithm>
#include <limits>

namespace Orvane {

DigitReader::Reading DigitReader::Read(const std::optional<NumberData>& features,
                                       const CanonicalDigit::Strokes& strokes) const {
    Reading reading;
    const std::vector<NumberData>& patterns = classifier_.NumberDatas();
    if (features && !patterns.empty()) {
        const GroupedFeatures drawing(*features);
        const std::vector<float> firstPass = classifier_.FirstPass(drawing);
        reading.digitScores.fill(std::numeric_limits<float>::lowest());
        for (size_t i = 0; i < firstPass.size(); ++i) {
            float& best =
                reading.digitScores[static_cast<size_t>(patterns[i].number) % reading.digitScores.size()];
            best = std::max(best, firstPass[i]);
        }
        const std::vector<int> candidates = DigitClassifier::Candidates(firstPass);
        const DigitClassifier::Match best = classifier_.SecondPass(drawing, candidates);
        if (best.eval >= DigitClassifier::REJECTION) {
            reading.templateDigit = patterns[best.pattern].number;
            // Indices below packaged_ are packaged patterns: with 500 of them, index 499 is not
            // own and index 500 is.
            reading.own = best.pattern >= packaged_;
            reading.margin = best.eval - RunnerUp(drawing, firstPass, candidates, reading.templateDigit);
        }
    }
    // The model is asked only after the template found a digit, so it cannot turn a rejected
    // drawing into one.
    if (model_ && reading.templateDigit >= 0) {
        if (const auto path = TrajectoryFeatures::Of(strokes)) {
            reading.probabilities = model_->Classify(*path);
            reading.modelDigit = static_cast<int>(
                std::max_element(reading.probabilities.begin(), reading.probabilities.end()) -
                reading.probabilities.begin());
        }
    }
    reading.digit = Combine(reading);
    return reading;
}

int DigitReader::Combine(const Reading& r, Rule rule) {
    if (r.templateDigit < 0 || r.modelDigit < 0 || r.own || r.modelDigit == r.templateDigit)
        return r.templateDigit;
    // Under the default rule a margin of 150 with 0.95 for the model's digit yields the model's
    // digit; a margin of exactly 200 keeps the template's.
    return r.margin < rule.margin && r.probabilities[r.modelDigit] >= rule.confidence ? r.modelDigit
                                                                                      : r.templateDigit;
}

int DigitReader::Combine(const Reading& reading) { return Combine(reading, Rule{}); }

bool DigitReader::BothSure(const Reading& r) {
    // Equality with a non-negative templateDigit proves modelDigit a usable index before
    // probabilities is read.
    return r.templateDigit >= 0 && r.margin >= MARGIN && r.modelDigit == r.templateDigit &&
           r.probabilities[r.modelDigit] >= CONFIDENCE;
}

float DigitReader::RunnerUp(const GroupedFeatures& drawing, const std::vector<float>& firstPass,
                            const std::vector<int>& candidates, int digit) const {
    const std::vector<NumberData>& patterns = classifier_.NumberDatas();
    std::vector<int> others;
    for (int c : candidates)
        if (patterns[c].number != digit) others.push_back(c);
    if (!others.empty()) return classifier_.SecondPass(drawing, others).eval;
    // When the patterns cover one digit only, this stays the lowest float and the margin becomes
    // huge, so the template's digit stands.
    float best = std::numeric_limits<float>::lowest();
    for (size_t i = 0; i < firstPass.size(); ++i)
        if (patterns[i].number != digit) best = std::max(best, firstPass[i]);
    return best;
}

}  // namespace Orvane
