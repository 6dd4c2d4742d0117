// A digit pattern file: a pattern that loads must score finitely in a full
// block of the indexed classifier (one bad value would spoil the block).
#include "fuzz/FuzzInput.h"
#include "recognition/DigitClassifier.h"
#include "recognition/GroupedFeatures.h"
#include "recognition/PatternFile.h"
#include "recognition/PatternSet.h"

#include <cmath>
#include <cstdlib>

using namespace Orvane;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    const std::optional<NumberData> pattern = PatternFile::Parse(Fuzz::Text(data, size), error);
    if (!pattern) return 0;
    const DigitClassifier classifier(
        std::make_shared<const PatternSet>(std::vector<NumberData>(PatternBlock::LANES, *pattern)));
    for (float score : classifier.FirstPass(GroupedFeatures(*pattern)))
        if (!std::isfinite(score)) std::abort();
    const int digit = classifier.CheckNumber(*pattern);
    if (digit < -1 || digit > 9) std::abort();
    return 0;
}
