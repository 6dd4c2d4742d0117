// The learner's own patterns as the preferences store holds them: whatever a
// damaged value keeps is a list that serialises and reads back to itself,
// every kept pattern is a digit with sorted lists, and it reads drawings
// finitely next to ordinary patterns.
#include "fuzz/FuzzInput.h"
#include "recognition/DigitClassifier.h"
#include "recognition/GroupedFeatures.h"
#include "recognition/OwnPatterns.h"
#include "recognition/PatternSet.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

using namespace Orvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<NumberData> kept = OwnPatterns::Parse(Fuzz::Text(data, size));
    for (const NumberData& pattern : kept) {
        if (pattern.number < 0 || pattern.number > 9) std::abort();
        const auto byX = [](Vector2 a, Vector2 b) { return a.x < b.x; };
        const auto byY = [](Vector2 a, Vector2 b) { return a.y < b.y; };
        if (!std::is_sorted(pattern.finalX.begin(), pattern.finalX.end(), byX) ||
            !std::is_sorted(pattern.finalY.begin(), pattern.finalY.end(), byY))
            std::abort();
    }
    if (OwnPatterns::Parse(OwnPatterns::Serialise(kept)) != kept) std::abort();
    if (kept.empty()) return 0;
    static const NumberData SEVEN{
        7, "7-2", {{-192, 5}, {-176, -21}, {0, 48}}, {{-200, 0}, {38, 16}, {64, 200}}};
    std::vector<NumberData> all(PatternBlock::LANES, SEVEN);
    all.insert(all.end(), kept.begin(), kept.end());
    const DigitClassifier classifier(std::make_shared<const PatternSet>(std::move(all)));
    for (const NumberData& drawing : {SEVEN, kept.front(), kept.back()}) {
        for (float score : classifier.FirstPass(GroupedFeatures(drawing)))
            if (!std::isfinite(score)) std::abort();
        const int digit = classifier.CheckNumber(drawing);
        if (digit < -1 || digit > 9) std::abort();
    }
    return 0;
}
