#include "recognition/PatternBlock.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace Orvane {

PatternBlock::PatternBlock(const Lanes& patterns)
    : patterns_(patterns),
      onGrid_(std::all_of(patterns.begin(), patterns.end(),
                          [](const GroupedFeatures* p) { return p->OnGrid(); })) {
    if (!onGrid_) return;
    columns_ = Interleave(patterns_, true);
    rows_ = Interleave(patterns_, false);
}

PatternBlock::Half PatternBlock::Interleave(const Lanes& lanes, bool byColumns) {
    std::array<const GroupedFeatures::Groups*, LANES> groups;
    for (int l = 0; l < LANES; ++l) groups[l] = byColumns ? &lanes[l]->Columns() : &lanes[l]->Rows();
    Half half;
    uint32_t rowCount = 0;
    for (int slot = 0; slot < ROWS; ++slot) {
        half.firstRow[slot] = rowCount;
        uint32_t depth = 0;
        for (int l = 0; l < LANES; ++l) {
            const uint32_t count = groups[l]->slotStart[slot + 1] - groups[l]->slotStart[slot];
            half.counts[slot][l] = static_cast<float>(count);
            depth = std::max(depth, count);
        }
        rowCount += depth;
    }
    half.values.assign(rowCount, Row{});
    for (int l = 0; l < LANES; ++l) {
        for (int slot = 0; slot < ROWS; ++slot) {
            const uint32_t begin = groups[l]->slotStart[slot], end = groups[l]->slotStart[slot + 1];
            for (uint32_t i = begin; i < end; ++i)
                half.values[half.firstRow[slot] + (i - begin)][l] = groups[l]->values[i];
        }
    }
    return half;
}

namespace {

// Four floats in one value, for GCC's and Clang's element-wise operators; a
// row of eight lanes is two of them.
using Vec = float __attribute__((vector_size(16)));
using Bits = int32_t __attribute__((vector_size(16)));
constexpr int HALF_ROW = 4;

inline Vec Load(const float* from) {
    Vec v;
    std::memcpy(&v, from, sizeof v);
    return v;
}

inline Vec Abs(Vec v) { return reinterpret_cast<Vec>(reinterpret_cast<Bits>(v) & 0x7fffffff); }

inline bool Any(Bits mask) { return (mask[0] | mask[1] | mask[2] | mask[3]) != 0; }

}  // namespace

// A lane whose count differs from the drawn group's adds zeros (term * 0) and
// then its penalty; a lane whose count agrees subtracts 0. Adding or subtracting
// 0 leaves a score as it was (a score is never -0: it starts at +0 and sums of
// finite floats round to +0), so every lane gets the pairwise sum or the
// penalty exactly as the one-pattern score does. When no lane agrees the zeros
// are skipped.
void PatternBlock::AddHalf(Row& scores, const GroupedFeatures::Groups& drawn, const Half& half,
                           int slotShift) {
    static_assert(LANES == 2 * HALF_ROW);
    const Vec zero{}, one = zero + 1.0f;
    Vec low = Load(scores.data()), high = Load(scores.data() + HALF_ROW);
    for (size_t g = 0; g < drawn.keys.size(); ++g) {
        const int slot = drawn.slots[g] + GroupedFeatures::PAD + slotShift;
        const int drawnCount = static_cast<int>(drawn.offsets[g + 1] - drawn.offsets[g]);
        const Vec drawnCounts = zero + static_cast<float>(drawnCount);
        const Vec countsLow = Load(half.counts[slot].data()),
                  countsHigh = Load(half.counts[slot].data() + HALF_ROW);
        const Bits pairedLow = countsLow == drawnCounts, pairedHigh = countsHigh == drawnCounts;
        if (Any(pairedLow | pairedHigh)) {
            const Vec keepLow = reinterpret_cast<Vec>(pairedLow & reinterpret_cast<Bits>(one));
            const Vec keepHigh = reinterpret_cast<Vec>(pairedHigh & reinterpret_cast<Bits>(one));
            const float* own = drawn.values.data() + drawn.offsets[g];
            const Row* other = half.values.data() + half.firstRow[slot];
            for (int i = 0; i < drawnCount; ++i) {
                const Vec value = zero + own[i];
                low += (Abs(value - Load(other[i].data())) * -0.1f + 10.0f) * keepLow;
                high += (Abs(value - Load(other[i].data() + HALF_ROW)) * -0.1f + 10.0f) * keepHigh;
            }
        }
        low -= 5.0f * Abs(drawnCounts - countsLow);
        high -= 5.0f * Abs(drawnCounts - countsHigh);
    }
    std::memcpy(scores.data(), &low, sizeof low);
    std::memcpy(scores.data() + HALF_ROW, &high, sizeof high);
}

PatternBlock::Row PatternBlock::Score(const GroupedFeatures& drawing, int deltaX, int deltaY) const {
    Row scores{};
    if (!onGrid_ || !drawing.OnGrid() || !GroupedFeatures::SlotsServe(deltaX) ||
        !GroupedFeatures::SlotsServe(deltaY)) {
        for (int l = 0; l < LANES; ++l)
            scores[l] = GroupedFeatures::Score(drawing, *patterns_[l], deltaX, deltaY);
        return scores;
    }
    AddHalf(scores, drawing.Columns(), columns_, deltaX / GroupedFeatures::GRID);
    AddHalf(scores, drawing.Rows(), rows_, deltaY / GroupedFeatures::GRID);
    return scores;
}

}  // namespace Orvane
