#pragma once

#include "recognition/NumberData.h"

#include <vector>

namespace Orvane {

// A NumberData with its column and row groups laid out once: the distinct keys
// in ascending order, and per key the other coordinate of its entries sorted
// ascending. Scoring two such records needs no allocation and finds each
// pattern group by a merge walk instead of a scan from the list's start.
class GroupedFeatures {
public:
    // Entries of one axis grouped by key; `values[offsets[g] .. offsets[g + 1])`
    // belong to `keys[g]`.
    struct Groups {
        std::vector<float> keys;
        std::vector<unsigned> offsets;
        std::vector<float> values;
    };

    // `data`'s lists must be sorted by their key coordinate, as GetNumberData and
    // the pattern loader guarantee.
    explicit GroupedFeatures(const NumberData& data);

    const Groups& Columns() const { return columns; }
    const Groups& Rows() const { return rows; }

    // The classifier's score of `drawing` against `pattern` at a grid shift:
    // the same float operations, in the same order, as DigitClassifier::Eval.
    static float Score(const GroupedFeatures& drawing, const GroupedFeatures& pattern, int deltaX, int deltaY);

private:
    Groups columns;
    Groups rows;
};

}  // namespace Orvane
