#pragma once

#include "recognition/GroupedFeatures.h"

#include <array>
#include <cstdint>
#include <vector>

namespace Orvane {

// Eight patterns' groups laid out lane by lane: per grid slot the eight entry
// counts side by side, then the slot's sorted values row by row, eight to a row.
// One drawing is then scored against all eight with steps over whole rows,
// which the compiler turns into vector operations. Each lane gives
// GroupedFeatures::Score bit for bit: the same float operations in the same
// order, plus additions of zero where a lane's counts differ.
class PatternBlock {
public:
    static constexpr int LANES = 8;
    using Lanes = std::array<const GroupedFeatures*, LANES>;
    using Row = std::array<float, LANES>;

    // A lane may repeat another's pattern. If any pattern is off the grid, the
    // block only keeps the eight and scores them one at a time.
    explicit PatternBlock(const Lanes& patterns);

    // The eight scores at a shift; shifts off the slot table, and drawings or
    // patterns off the grid, are scored one lane at a time.
    Row Score(const GroupedFeatures& drawing, int deltaX, int deltaY) const;

private:
    static constexpr int ROWS = GroupedFeatures::SLOTS + 2 * GroupedFeatures::PAD;

    struct Half {
        std::array<Row, ROWS> counts{};         // entries per slot and lane, as floats
        std::array<uint32_t, ROWS> firstRow{};  // where the slot's values begin in `values`
        std::vector<Row> values;                // zero where a lane has fewer entries
    };

    static Half Interleave(const Lanes& patterns, bool columns);
    static void AddHalf(Row& scores, const GroupedFeatures::Groups& drawn, const Half& half, int slotShift);

    Lanes patterns_;
    bool onGrid_;
    Half columns_;
    Half rows_;
};

}  // namespace Orvane
