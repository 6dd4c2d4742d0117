#pragma once

#include "recognition/CanonicalDigit.h"
#include "recognition/DigitClassifier.h"
#include "recognition/TrajectoryModel.h"

#include <array>
#include <optional>

namespace Orvane {

// How a box reads a digit: the template matcher (DigitClassifier, unchanged)
// and, beside it, the second opinion (TrajectoryModel over the pen's path).
// The template's digit stands unless the two disagree, the template was
// unsure (its best score beat every other digit's by less than MARGIN) and the
// second opinion sure (at least CONFIDENCE for its digit). A drawing matched
// best by one of the child's own patterns reads as that pattern says: the
// child's own writing decides. What the template matcher finds no digit in
// (too small, too few points, too far from every pattern) stays no digit.
// docs/recognizer.md has the study that chose the rule and its constants.
class DigitReader {
public:
    static constexpr float MARGIN = 200.0f;
    static constexpr float CONFIDENCE = 0.9f;

    // When the second opinion is taken, for a study of other constants.
    struct Rule {
        float margin = MARGIN;
        float confidence = CONFIDENCE;
    };

    struct Reading {
        int digit = -1;          // what the box shows
        int templateDigit = -1;  // the template matcher's digit (-1: none)
        bool own = false;        // its best pattern is one of the child's own or learned ones
        float margin = 0.0f;     // its best score over the best of any other digit
        // Each digit\'s best first-pass score (lowest float for a digit without patterns).
        std::array<float, TrajectoryModel::DIGITS> digitScores{};
        int modelDigit = -1;  // the second opinion's digit (-1: no model or no path)
        TrajectoryModel::Probabilities probabilities{};
    };

    // `packaged`: how many patterns at the start of the classifier's set are the
    // packaged ones (the rest are the child's). `model` may be null: the
    // template matcher alone.
    DigitReader(const DigitClassifier& classifier, int packaged, const TrajectoryModel* model)
        : classifier_(classifier), packaged_(packaged), model_(model) {}

    // `strokes` as the screen delivered them, `features` what they gave.
    Reading Read(const std::optional<NumberData>& features, const CanonicalDigit::Strokes& strokes) const;

    // The rule on the readings of both: kept apart so a study can weigh otherwise.
    static int Combine(const Reading& reading, Rule rule);
    static int Combine(const Reading& reading);  // with MARGIN and CONFIDENCE
    // Both readers place the drawing alike and confidently: the template by
    // at least MARGIN, the second opinion at least CONFIDENCE sure. Taught as
    // another digit, such a drawing would teach the boxes to read that digit's
    // usual shape as the other.
    static bool BothSure(const Reading& reading);

private:
    // The best score of any digit other than `match`'s, second pass where that
    // digit was a candidate, first pass otherwise.
    float RunnerUp(const GroupedFeatures& drawing, const std::vector<float>& firstPass,
                   const std::vector<int>& candidates, int digit) const;

    const DigitClassifier& classifier_;
    int packaged_;
    const TrajectoryModel* model_;
};

}  // namespace Orvane
