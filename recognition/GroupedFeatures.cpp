#include "recognition/GroupedFeatures.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace Orvane {
namespace {

using Groups = GroupedFeatures::Groups;

// The slot of a key on the feature grid, or -1.
int SlotOf(float key) {
    const float slot = (key - GroupedFeatures::FIRST_SLOT_KEY) / GroupedFeatures::GRID;
    if (!(slot >= 0.0f && slot < GroupedFeatures::SLOTS) || slot != std::floor(slot)) return -1;
    return static_cast<int>(slot);
}

void IndexSlots(Groups& groups) {
    for (size_t g = 0; g < groups.keys.size(); ++g) {
        groups.slots.push_back(SlotOf(groups.keys[g]));
        if (groups.slots.back() < 0) groups.onGrid = false;
    }
    if (!groups.onGrid) return;
    size_t g = 0;
    for (int s = -GroupedFeatures::PAD; s <= GroupedFeatures::SLOTS + GroupedFeatures::PAD; ++s) {
        while (g < groups.slots.size() && groups.slots[g] < s) ++g;
        groups.slotStart[s + GroupedFeatures::PAD] = groups.offsets[g];
    }
}

Groups GroupByKey(const std::vector<Vector2>& entries, bool byX) {
    assert(entries.size() < std::numeric_limits<uint32_t>::max());
    Groups groups;
    groups.values.reserve(entries.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        const float key = byX ? entries[i].x : entries[i].y;
        if (groups.keys.empty() || groups.keys.back() != key) {
            assert(groups.keys.empty() || groups.keys.back() < key);
            groups.keys.push_back(key);
            groups.offsets.push_back(static_cast<uint32_t>(i));
        }
        groups.values.push_back(byX ? entries[i].y : entries[i].x);
    }
    groups.offsets.push_back(static_cast<uint32_t>(entries.size()));
    for (size_t g = 0; g < groups.keys.size(); ++g) {
        std::sort(groups.values.begin() + groups.offsets[g], groups.values.begin() + groups.offsets[g + 1]);
    }
    IndexSlots(groups);
    return groups;
}

// Adds one group's share: paired differences when the counts agree, otherwise
// 5 per missing or surplus entry.
inline float AddGroup(float score, const float* drawn, int drawnCount, const float* pattern, int patternCount) {
    if (drawnCount == patternCount) {
        for (int i = 0; i < drawnCount; ++i) score += std::abs(drawn[i] - pattern[i]) * -0.1f + 10.0f;
        return score;
    }
    return score - static_cast<float>(5 * std::abs(drawnCount - patternCount));
}

float AddHalfBySlots(float score, const Groups& drawn, const Groups& pattern, int slotShift) {
    const uint32_t* slotStart = pattern.slotStart.data() + GroupedFeatures::PAD + slotShift;
    for (size_t g = 0; g < drawn.keys.size(); ++g) {
        const int begin = slotStart[drawn.slots[g]];
        score = AddGroup(score, drawn.values.data() + drawn.offsets[g], drawn.offsets[g + 1] - drawn.offsets[g],
                         pattern.values.data() + begin, slotStart[drawn.slots[g] + 1] - begin);
    }
    return score;
}

// AddHalfBySlots for several patterns in step, without branching on a lane's
// counts: a lane whose counts differ adds zeros (x * 0), then its penalty; a
// lane whose counts agree subtracts 0. Adding or subtracting 0 leaves a float
// as it was, so every lane gets AddGroup's result.
template <int N>
void AddHalfLanes(std::array<float, N>& scores, const Groups& drawn, const std::array<const Groups*, N>& patterns,
                  int slotShift) {
    std::array<const uint32_t*, N> slotStarts;
    for (int l = 0; l < N; ++l) slotStarts[l] = patterns[l]->slotStart.data() + GroupedFeatures::PAD + slotShift;
    for (size_t g = 0; g < drawn.keys.size(); ++g) {
        const int slot = drawn.slots[g];
        const int drawnCount = drawn.offsets[g + 1] - drawn.offsets[g];
        const float* own = drawn.values.data() + drawn.offsets[g];
        std::array<const float*, N> other;
        std::array<float, N> keep, penalty;
        for (int l = 0; l < N; ++l) {
            const int begin = slotStarts[l][slot];
            const int count = slotStarts[l][slot + 1] - begin;
            const bool paired = count == drawnCount;
            other[l] = paired ? patterns[l]->values.data() + begin : own;
            keep[l] = paired ? 1.0f : 0.0f;
            penalty[l] = static_cast<float>(5 * std::abs(drawnCount - count));
        }
        for (int i = 0; i < drawnCount; ++i) {
            for (int l = 0; l < N; ++l) scores[l] += (std::abs(own[i] - other[l][i]) * -0.1f + 10.0f) * keep[l];
        }
        for (int l = 0; l < N; ++l) scores[l] -= penalty[l];
    }
}

bool SlotsServe(int delta) {
    return delta % GroupedFeatures::GRID == 0 && std::abs(delta / GroupedFeatures::GRID) <= GroupedFeatures::PAD;
}

float AddHalfByMerge(float score, const Groups& drawn, const Groups& pattern, int delta) {
    size_t p = 0;
    for (size_t g = 0; g < drawn.keys.size(); ++g) {
        const float target = drawn.keys[g] + static_cast<float>(delta);
        while (p < pattern.keys.size() && pattern.keys[p] < target) ++p;
        int begin = 0, count = 0;
        if (p < pattern.keys.size() && pattern.keys[p] == target) {
            begin = pattern.offsets[p];
            count = pattern.offsets[p + 1] - begin;
        }
        score = AddGroup(score, drawn.values.data() + drawn.offsets[g], drawn.offsets[g + 1] - drawn.offsets[g],
                         pattern.values.data() + begin, count);
    }
    return score;
}

// One half of the score, continuing the running sum as the literal form does.
float AddHalf(float score, const Groups& drawn, const Groups& pattern, int delta) {
    if (drawn.onGrid && pattern.onGrid && SlotsServe(delta)) {
        return AddHalfBySlots(score, drawn, pattern, delta / GroupedFeatures::GRID);
    }
    return AddHalfByMerge(score, drawn, pattern, delta);
}

}  // namespace

GroupedFeatures::GroupedFeatures(const NumberData& data)
    : columns(GroupByKey(data.finalX, true)), rows(GroupByKey(data.finalY, false)) {}

float GroupedFeatures::Score(const GroupedFeatures& drawing, const GroupedFeatures& pattern, int deltaX,
                             int deltaY) {
    const float columnsDone = AddHalf(0.0f, drawing.columns, pattern.columns, deltaX);
    return AddHalf(columnsDone, drawing.rows, pattern.rows, deltaY);
}

std::array<float, GroupedFeatures::LANES> GroupedFeatures::ScoreLanes(const GroupedFeatures& drawing,
                                                                      const Lanes& patterns, int deltaX,
                                                                      int deltaY) {
    std::array<float, LANES> scores{};
    if (!drawing.OnGrid() || !SlotsServe(deltaX) || !SlotsServe(deltaY)) {
        for (int l = 0; l < LANES; ++l) scores[l] = Score(drawing, *patterns[l], deltaX, deltaY);
        return scores;
    }
    std::array<const Groups*, LANES> columns, rows;
    for (int l = 0; l < LANES; ++l) {
        assert(patterns[l]->OnGrid());
        columns[l] = &patterns[l]->columns;
        rows[l] = &patterns[l]->rows;
    }
    AddHalfLanes<LANES>(scores, drawing.columns, columns, deltaX / GRID);
    AddHalfLanes<LANES>(scores, drawing.rows, rows, deltaY / GRID);
    return scores;
}

}  // namespace Orvane
