// A digit pattern file: a pattern that loads must score finitely, and leave
// the scores of the patterns sharing its block finite, in the indexed classifier.
#include "fuzz/FuzzInput.h"
#include "recognition/DigitClassifier.h"
#include "recognition/GroupedFeatures.h"
#include "recognition/PatternFile.h"
#include "recognition/PatternSet.h"

#include <cmath>
#include <cstdlib>

using namespace Orvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    const std::optional<NumberData> pattern = PatternFile::Parse(Fuzz::Text(data, size), error);
    if (!pattern) return 0;
    // The loaded pattern shares its block with seven ordinary ones.
    static const NumberData SEVEN{
        7, "7-2", {{-192, 5}, {-176, -21}, {0, 48}}, {{-200, 0}, {38, 16}, {64, 200}}};
    std::vector<NumberData> block(PatternBlock::LANES, SEVEN);
    block[0] = *pattern;
    const DigitClassifier classifier(std::make_shared<const PatternSet>(std::move(block)));
    for (const NumberData& drawing : {SEVEN, *pattern}) {
        for (float score : classifier.FirstPass(GroupedFeatures(drawing)))
            if (!std::isfinite(score)) std::abort();
        const int digit = classifier.CheckNumber(drawing);
        if (digit < -1 || digit > 9) std::abort();
    }
    return 0;
}
