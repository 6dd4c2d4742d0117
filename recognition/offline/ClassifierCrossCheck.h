#pragma once

#include "recognition/DigitClassifier.h"

#include <optional>
#include <string>

namespace Orvane {

// Proof that the indexed classifier is the literal one: for one drawing, every
// first-pass score bit for bit, the ranking of the five candidates, the best
// shifted score with its label, and the digit. None when all agree, else what
// differs.
std::optional<std::string> CrossCheckClassifier(const DigitClassifier& classifier, const NumberData& drawing);

}  // namespace Orvane
