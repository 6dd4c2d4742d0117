#include "recognition/GroupedFeatures.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdlib>

namespace Orvane {
namespace {

GroupedFeatures::Groups GroupByKey(const std::vector<Vector2>& entries, bool byX) {
    GroupedFeatures::Groups groups;
    groups.values.reserve(entries.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        const float key = byX ? entries[i].x : entries[i].y;
        if (groups.keys.empty() || groups.keys.back() != key) {
            assert(groups.keys.empty() || groups.keys.back() < key);
            groups.keys.push_back(key);
            groups.offsets.push_back(static_cast<unsigned>(i));
        }
        groups.values.push_back(byX ? entries[i].y : entries[i].x);
    }
    groups.offsets.push_back(static_cast<unsigned>(entries.size()));
    for (size_t g = 0; g < groups.keys.size(); ++g) {
        std::sort(groups.values.begin() + groups.offsets[g], groups.values.begin() + groups.offsets[g + 1]);
    }
    return groups;
}

// One half of the score, continuing the running sum as the literal form does.
float AddHalf(float score, const GroupedFeatures::Groups& drawn, const GroupedFeatures::Groups& pattern,
              int delta) {
    size_t p = 0;
    const size_t patternGroups = pattern.keys.size();
    for (size_t g = 0; g < drawn.keys.size(); ++g) {
        const float target = drawn.keys[g] + static_cast<float>(delta);
        while (p < patternGroups && pattern.keys[p] < target) ++p;
        const unsigned drawnBegin = drawn.offsets[g];
        const int drawnCount = static_cast<int>(drawn.offsets[g + 1] - drawnBegin);
        int patternCount = 0;
        unsigned patternBegin = 0;
        if (p < patternGroups && pattern.keys[p] == target) {
            patternBegin = pattern.offsets[p];
            patternCount = static_cast<int>(pattern.offsets[p + 1] - patternBegin);
        }
        if (drawnCount == patternCount) {
            for (int i = 0; i < drawnCount; ++i) {
                score += std::abs(drawn.values[drawnBegin + i] - pattern.values[patternBegin + i]) * -0.1f + 10.0f;
            }
        } else {
            score -= static_cast<float>(5 * std::abs(drawnCount - patternCount));
        }
    }
    return score;
}

}  // namespace

GroupedFeatures::GroupedFeatures(const NumberData& data)
    : columns(GroupByKey(data.finalX, true)), rows(GroupByKey(data.finalY, false)) {}

float GroupedFeatures::Score(const GroupedFeatures& drawing, const GroupedFeatures& pattern, int deltaX,
                             int deltaY) {
    const float columnsDone = AddHalf(0.0f, drawing.columns, pattern.columns, deltaX);
    return AddHalf(columnsDone, drawing.rows, pattern.rows, deltaY);
}

}  // namespace Orvane
