#pragma once

#include "recognition/NumberData.h"

#include <vector>

namespace Orvane {

// The grid-group comparison behind every bench recogniser: each group of a
// drawing's entries (consecutive entries with one key) is compared with the
// pattern's entries at the shifted key, pairs in order of the other
// coordinate. The weights say what a pair is worth and what a count mismatch costs.
class GroupScore {
public:
    struct Weights {
        float pair = 0.1f;      // lost per unit of difference in a pair (of 10)
        float mismatch = 5.0f;  // lost per missing or surplus entry
        bool refine = false;    // merge clusters of each group first
        // Unequal counts earn, per drawn entry, max(0, 10 - pair x distance to the
        // nearest pattern entry) / (5 x count difference), instead of the mismatch cost.
        bool nearestShare = false;
    };

    // Clusters of a group sorted by its other coordinate, cut where it jumps by
    // more than CLUSTER_GAP, each merged into one entry (the group's key, the mean).
    static constexpr float CLUSTER_GAP = 30.0f;
    static std::vector<Vector2> Refine(const std::vector<Vector2>& group, bool byX);

    // One half of a score, added to `score` group by group: columns (byX) or rows.
    static float AddHalf(float score, const std::vector<Vector2>& drawn, const std::vector<Vector2>& pattern,
                         bool byX, int delta, const Weights& weights);

    // Both halves: columns with `columns`, then rows with `rows`, unshifted unless told.
    static float Score(const NumberData& drawing, const NumberData& pattern, const Weights& columns,
                       const Weights& rows, int deltaX = 0, int deltaY = 0);
};

}  // namespace Orvane
