/*
 * Offers each drawing's candidates from other writers to a fresh FirstPassState, in parallel over
 * drawings, and flags the drawing by the sign of the final margin.
 */
#include "PoolReading.h"

#include "ParallelFor.h"
#include "SelectionState.h"

#include <cmath>

std::vector<char> ReadByWholePool(const ScoreTable& table, const std::vector<int>& candidateLabels,
                                  const std::vector<int>& drawingLabels) {
    // Elements are char because vector<bool> packs bits, and parallel writes to neighbours would
    // race.
    std::vector<char> read(table.Drawings(), 0);
    ParallelFor(read.size(), [&](size_t d) {
        FirstPassState state;
        for (size_t c = 0; c < candidateLabels.size(); ++c) {
            const float unshifted = table.Unshifted(c, d);
            if (std::isinf(unshifted)) continue;
            const Entry e{static_cast<int>(c), unshifted, table.Shifted(c, d),
                          candidateLabels[c] == drawingLabels[d]};
            if (state.Affects(e)) state.Insert(e);
        }
        // Clipping keeps the sign; a tie gives 0 and a rejection -1, both unread.
        read[d] = state.Margin(1.0f) > 0.0f;
    });
    return read;
}
