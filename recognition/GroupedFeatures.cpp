/*
 * Groups a drawing's or pattern's entries by column and by row once, so that scoring only has to
 * pair up finished groups. Score runs the columns, then the rows, carrying one running sum through
 * both. Each half finds the pattern's groups through the slot table when both sides lie on the
 * grid and the shift fits, and otherwise by a merge walk; the two routes give the same sum.
 */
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
    // Key -480 gives (-480 + 512) / 16 = slot 2; key 8 gives 32.5, which is no whole slot.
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
    // Runs one step past the last padded slot so that it has an end too. Groups of 2 and 1 entries
    // in slots 3 and 5 have offsets 0, 2, 3; slots 4 and 5 both start at 2, which makes slot 4
    // empty.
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
            // Both lookups only move forward through the keys, so unsorted entries would split or
            // miss groups.
            assert(groups.keys.empty() || groups.keys.back() < key);
            groups.keys.push_back(key);
            groups.offsets.push_back(static_cast<uint32_t>(i));
        }
        groups.values.push_back(byX ? entries[i].y : entries[i].x);
    }
    // The closing offset gives the last group an end, and an empty list a valid table.
    groups.offsets.push_back(static_cast<uint32_t>(entries.size()));
    for (size_t g = 0; g < groups.keys.size(); ++g) {
        std::sort(groups.values.begin() + groups.offsets[g], groups.values.begin() + groups.offsets[g + 1]);
    }
    IndexSlots(groups);
    return groups;
}

// Adds one group's share: paired differences when the counts agree, otherwise
// 5 per missing or surplus entry.
inline float AddGroup(float score, const float* drawn, int drawnCount, const float* pattern,
                      int patternCount) {
    if (drawnCount == patternCount) {
        for (int i = 0; i < drawnCount; ++i) score += std::abs(drawn[i] - pattern[i]) * -0.1f + 10.0f;
        return score;
    }
    return score - static_cast<float>(5 * std::abs(drawnCount - patternCount));
}

float AddHalfBySlots(float score, const Groups& drawn, const Groups& pattern, int slotShift) {
    // Moving the base applies the shift to every lookup. The padding keeps this in range: slot 63
    // shifted by 2 reads entries 67 and 68, the last of the table.
    const uint32_t* slotStart = pattern.slotStart.data() + GroupedFeatures::PAD + slotShift;
    for (size_t g = 0; g < drawn.keys.size(); ++g) {
        const int begin = slotStart[drawn.slots[g]];
        score =
            AddGroup(score, drawn.values.data() + drawn.offsets[g], drawn.offsets[g + 1] - drawn.offsets[g],
                     pattern.values.data() + begin, slotStart[drawn.slots[g] + 1] - begin);
    }
    return score;
}

float AddHalfByMerge(float score, const Groups& drawn, const Groups& pattern, int delta) {
    size_t p = 0;
    for (size_t g = 0; g < drawn.keys.size(); ++g) {
        // Targets rise with the drawn keys, so p does not have to step back.
        const float target = drawn.keys[g] + static_cast<float>(delta);
        while (p < pattern.keys.size() && pattern.keys[p] < target) ++p;
        // A count of 0 stands when the pattern lacks the key, costing 5 per drawn entry.
        int begin = 0, count = 0;
        if (p < pattern.keys.size() && pattern.keys[p] == target) {
            begin = pattern.offsets[p];
            count = pattern.offsets[p + 1] - begin;
        }
        score = AddGroup(score, drawn.values.data() + drawn.offsets[g],
                         drawn.offsets[g + 1] - drawn.offsets[g], pattern.values.data() + begin, count);
    }
    return score;
}

// One half of the score, continuing the running sum as the literal form does.
float AddHalf(float score, const Groups& drawn, const Groups& pattern, int delta) {
    if (drawn.onGrid && pattern.onGrid && GroupedFeatures::SlotsServe(delta)) {
        return AddHalfBySlots(score, drawn, pattern, delta / GroupedFeatures::GRID);
    }
    return AddHalfByMerge(score, drawn, pattern, delta);
}

}  // namespace

// A shift of -32 is two slots and fits; 8 is no whole slot, and 48 would reach beyond the padding.
bool GroupedFeatures::SlotsServe(int delta) { return delta % GRID == 0 && std::abs(delta / GRID) <= PAD; }

GroupedFeatures::GroupedFeatures(const NumberData& data)
    : columns_(GroupByKey(data.finalX, true)), rows_(GroupByKey(data.finalY, false)) {}

float GroupedFeatures::Score(const GroupedFeatures& drawing, const GroupedFeatures& pattern, int deltaX,
                             int deltaY) {
    const float columnsDone = AddHalf(0.0f, drawing.columns_, pattern.columns_, deltaX);
    return AddHalf(columnsDone, drawing.rows_, pattern.rows_, deltaY);
}

}  // namespace Orvane
