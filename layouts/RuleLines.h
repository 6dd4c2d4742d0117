#pragma once

#include "platform/scene/Cloneable.h"
#include "platform/scene/Graphic.h"

namespace Orvane {

// The ruled lines of a written sum, drawn along the edges of a row or column
// of cells: the rule under the operands, the lines of a division, the line
// under each product of the working. A line sits `outset` outside the edge (in
// the middle of the gap to the next row) and runs on as far at both ends, so
// lines of neighbouring blocks meet.
class RuleLines : public Cloneable<RuleLines, Graphic> {
public:
    enum Edge : unsigned {
        Top = 1u << 0,
        Bottom = 1u << 1,
        Left = 1u << 2,
        Middle = 1u << 3,   // across the middle, edge to edge
        Bracket = 1u << 4,  // a bow on the left, as the bracket form of division writes it
    };

    RuleLines() { raycastTarget = false; }

    unsigned edges = 0;
    float outset = 0.0f;
    // Where the row is wider than its cells (they stand at its right end),
    // the horizontal lines start this far in from the left edge.
    float leftInset = 0.0f;
    float thickness = 4.0f;

    void Draw(Canvas& canvas, Vector2 size) const override;
    void Describe(nlohmann::json& state) const override;
};

}  // namespace Orvane
