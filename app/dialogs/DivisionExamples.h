#pragma once

namespace Orvane {

class Node;

// Small worked examples of the two written forms of division, 84 : 4 = 21,
// laid out the way the lesson lays them out, so a child can pick a form by
// its look. Each fills `parent` (drawn centred in its rectangle).
class DivisionExamples {
public:
    DivisionExamples() = delete;

    // Dividend left, divisor right behind a bar, quotient under the divisor,
    // working rows under the dividend.
    static void LongDivision(Node& parent);
    // Divisor left of a bracket round the dividend, quotient above it,
    // working rows under the dividend.
    static void BracketDivision(Node& parent);
};

}  // namespace Orvane
