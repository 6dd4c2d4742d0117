/*
 * Sizes and fills the bracket-form division. `right` and `left` must be set before
 * SetDivisionGrid, and the blocks are sized after it because they use the cell size it settles.
 */
#include "layouts/JapanDivisionTypeLayout.h"

#include "course/Utils.h"
#include "platform/scene/CloneMap.h"

#include <algorithm>

namespace Orvane {

void JapanDivisionTypeLayout::SetUpLayout(const Question& ques) {
    TypeLayout::SetUpLayout(ques);
    // Dividend and quotient share the right column, so the longer sets its width: 96 ÷ 4 = 24
    // gives 2 columns, with 1 on the left for the divisor.
    right = std::max(Utils::GetLength(ques.A), Utils::GetLength(ques.answer));
    left = Utils::GetLength(ques.B);
    SetDivisionGrid(ques, 1);  // the quotient's row

    SetGap(GetNode());
    SizeBlock(*children[0], CellsWidth(left), ColumnHeight());
    SizeBlock(*B, CellsWidth(left), itemH);
    if (emptyRow)
        emptyRow->SetSize({static_cast<float>(left) * itemW + ROW_GAP * static_cast<float>(left - 1), itemH});
    SizeBlock(*children[1], CellsWidth(right), ColumnHeight());
    SizeBlock(*A, CellsWidth(right), itemH);
    SizeBlock(*answerContent, CellsWidth(right), itemH);
    SizeRemainderRow(right);
    PlaceRules(*A);
}

void JapanDivisionTypeLayout::SpawnBoxes(const Question& ques) {
    SpawnDivisionBoxes(ques, *children[1], right);
}

void JapanDivisionTypeLayout::RemapReferences(const CloneMap& map) {
    DivisionTypeLayout::RemapReferences(map);
    map.Remap(emptyRow);
}

}  // namespace Orvane
