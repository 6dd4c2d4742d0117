// The stored own patterns (a preferences value a damaged store may hold):
// what loads must read every drawing finitely, alongside ordinary patterns.
#include "fuzz/FuzzInput.h"
#include "recognition/DigitClassifier.h"
#include "recognition/GroupedFeatures.h"
#include "recognition/OwnPatterns.h"
#include "recognition/PatternSet.h"

#include <cmath>
#include <cstdlib>

using namespace Orvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<NumberData> own = OwnPatterns::Parse(Fuzz::Text(data, size));
    if (own.empty()) return 0;
    static const NumberData SEVEN{
        7, "7-2", {{-192, 5}, {-176, -21}, {0, 48}}, {{-200, 0}, {38, 16}, {64, 200}}};
    std::vector<NumberData> all(PatternBlock::LANES, SEVEN);
    all.insert(all.end(), own.begin(), own.end());
    const DigitClassifier classifier(std::make_shared<const PatternSet>(std::move(all)));
    for (const NumberData& drawing : {SEVEN, own.front(), own.back()}) {
        for (float score : classifier.FirstPass(GroupedFeatures(drawing)))
            if (!std::isfinite(score)) std::abort();
        const int digit = classifier.CheckNumber(drawing);
        if (digit < -1 || digit > 9) std::abort();
    }
    return 0;
}
