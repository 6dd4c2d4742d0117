// The learner's own patterns as the preferences store holds them: whatever a
// damaged value keeps is a list that serialises and reads back to itself, and
// every kept pattern is a digit with sorted lists.
#include "fuzz/FuzzInput.h"
#include "recognition/OwnPatterns.h"

#include <algorithm>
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
    return 0;
}
