#pragma once

#include "recognition/DigitClassifier.h"
#include "recognition/NumberData.h"
#include "recognition/PatternSet.h"

#include <memory>
#include <optional>

namespace Orvane {

// The template matcher in its literal form, through DigitClassifier's literal
// operations: a new list per lookup and a stable sort of every list, as the
// matching rule reads. The app runs DigitClassifier's indexed passes; this is
// what the tests hold them to and what the benchmark measures them against.
class ReferenceClassifier {
public:
    explicit ReferenceClassifier(std::shared_ptr<const PatternSet> patterns);

    // The digit 0-9 of the drawing, or -1 for none, as DigitClassifier::CheckNumber.
    int CheckNumber(const std::optional<NumberData>& currentData) const;

private:
    std::shared_ptr<const PatternSet> patterns_;
};

}  // namespace Orvane
