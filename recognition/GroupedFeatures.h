#pragma once

#include "recognition/NumberData.h"

#include <array>
#include <cstdint>
#include <vector>

namespace Orvane {

// A NumberData with its column and row groups laid out once: the distinct keys
// in ascending order, and per key the other coordinate of its entries sorted
// ascending. Keys on the feature grid also get a slot table, so a pattern's
// group at any key is found by indexing; other keys fall back to a merge walk.
// Scoring needs no allocation either way.
class GroupedFeatures {
public:
    static constexpr int GRID = 16;
    static constexpr int SLOTS = 64;  // keys -512 .. 496
    static constexpr int FIRST_SLOT_KEY = -512;
    static constexpr int PAD = 2;  // empty slots on each side, for shifts up to 2 slots

    // Entries of one axis grouped by key; `values[offsets[g] .. offsets[g + 1])`
    // belong to `keys[g]`, whose grid slot is `slots[g]`. With `onGrid`, the
    // entries of slot s are `values[slotStart[s + PAD] .. slotStart[s + PAD + 1])`.
    struct Groups {
        std::vector<float> keys;
        std::vector<uint32_t> offsets;
        std::vector<int> slots;
        std::vector<float> values;
        std::array<uint32_t, SLOTS + 2 * PAD + 1> slotStart{};
        bool onGrid = true;
    };

    // `data`'s lists must be sorted by their key coordinate, as GetNumberData and
    // the pattern loader guarantee.
    explicit GroupedFeatures(const NumberData& data);

    // The classifier's score of `drawing` against `pattern` at a grid shift:
    // the same float operations, in the same order, as DigitClassifier::Eval.
    static float Score(const GroupedFeatures& drawing, const GroupedFeatures& pattern, int deltaX,
                       int deltaY);

    // Whether a shift moves every key by whole slots of the table.
    static bool SlotsServe(int delta);

    bool OnGrid() const { return columns_.onGrid && rows_.onGrid; }
    const Groups& Columns() const { return columns_; }
    const Groups& Rows() const { return rows_; }

private:
    Groups columns_;
    Groups rows_;
};

}  // namespace Orvane
