#pragma once

#include "recognition/GroupedFeatures.h"
#include "recognition/NumberData.h"
#include "recognition/PatternSet.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Orvane {

// The template matcher of the digit box: every pattern is scored unshifted, the
// five best are re-scored with grid shifts of +-32, and the best score gives the
// digit, or -1 below the rejection threshold. CheckNumber runs the indexed form;
// the operations below it are the literal form, which the indexed form must equal
// bit for bit (ReferenceClassifier, recognition/offline, classifies with them).
class DigitClassifier {
public:
    static constexpr int SHIFT = 32;
    static constexpr int CANDIDATES = 5;
    static constexpr float REJECTION = -100.0f;

    // One (pattern, shift) pair scored.
    struct Evaluation {
        const NumberData* numberData = nullptr;  // shared with the pattern set
        std::string id;                          // "<name>|<deltaX>|<deltaY>", for diagnostics
        float eval = 0.0f;
    };

    // The winner of the second pass, by index into the pattern set.
    struct Match {
        int pattern = -1;
        int deltaX = 0;
        int deltaY = 0;
        float eval = 0.0f;
    };

    explicit DigitClassifier(std::shared_ptr<const PatternSet> patterns);

    const std::vector<NumberData>& NumberDatas() const { return patterns_->NumberDatas(); }
    const std::shared_ptr<const PatternSet>& Patterns() const { return patterns_; }

    // The digit 0-9 of the drawing, or -1 for none (no features, no patterns or
    // a best score below REJECTION).
    int CheckNumber(const std::optional<NumberData>& currentData) const;

    // Indexed passes: unshifted score per pattern (set order); the indexes of the
    // best CANDIDATES scores, best first, earlier pattern on ties; the best
    // shifted score over those candidates (at most PatternBlock::LANES),
    // earlier candidate and shift on ties.
    std::vector<float> FirstPass(const GroupedFeatures& drawing) const;
    static std::vector<int> Candidates(const std::vector<float>& firstPass);
    Match SecondPass(const GroupedFeatures& drawing, const std::vector<int>& candidates) const;

    // Literal operations: a new list per lookup, a stable sort of every list.
    static std::vector<Evaluation> GetEvaluations(const NumberData& currentData,
                                                  const std::vector<const NumberData*>& numberDatas,
                                                  const std::vector<int>& deltaXs,
                                                  const std::vector<int>& deltaYs);
    static float Eval(const NumberData& currentData, const std::vector<Vector2>& _finalX,
                      const std::vector<Vector2>& _finalY, int deltaX, int deltaY);
    static std::vector<Vector2> GetPositionWithX(float x, const std::vector<Vector2>& _finalX);
    static std::vector<Vector2> GetPositionWithY(float y, const std::vector<Vector2>& _finalY);

    static constexpr std::array<int, 3> SHIFTS{-SHIFT, 0, SHIFT};

private:
    std::shared_ptr<const PatternSet> patterns_;
};

}  // namespace Orvane
