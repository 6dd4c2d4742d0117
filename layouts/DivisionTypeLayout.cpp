/*
 * Lays out and checks a long division: the dividend, work rows and remainder stack in one column,
 * with the divisor and answer boxes in the other. SetUpLayout must run before SpawnBoxes, which
 * uses the column count and the number of work rows it derives. Checking, revealing, freezing and
 * clearing extend the base class's steps to the remainder boxes, the work rows or both.
 */
#include "layouts/DivisionTypeLayout.h"

#include "course/Utils.h"
#include "layouts/RuleLines.h"
#include "platform/scene/CloneMap.h"
#include "platform/widgets/LayoutGroup.h"

#include <algorithm>

namespace Orvane {

void DivisionTypeLayout::SetUpLayout(const Question& ques) {
    TypeLayout::SetUpLayout(ques);
    // The right column holds both divisor and answer, so the longer one sets its cells: 96 / 4 =
    // 24 gives right = 2 and left = 2. Both must be set before SetDivisionGrid, which adds them.
    right = std::max(Utils::GetLength(ques.B), Utils::GetLength(ques.answer));
    left = Utils::GetLength(ques.A);
    SetDivisionGrid(ques, 0);

    SetGap(GetNode());
    SizeBlock(*children[0], CellsWidth(left), ColumnHeight());
    SizeBlock(*A, CellsWidth(left), itemH);
    SizeRemainderRow(left);
    SizeBlock(*children[1], CellsWidth(right), ColumnHeight());
    SizeBlock(*B, CellsWidth(right), itemH);
    SizeBlock(*answerContent, CellsWidth(right), itemH);
    PlaceRules(*B);
    PlaceRules(*answerContent);
}

void DivisionTypeLayout::SetDivisionGrid(const Question& ques, int extraRows) {
    const int lenAnswer = Utils::GetLength(ques.answer);
    // Each answer digit takes a product row and a difference row, but the last difference goes in
    // the remainder row. A two-digit answer gives 3 work rows and 10 half rows, which is 5 rows
    // with the dividend and remainder.
    numDraftRow = 2 * lenAnswer - 1;
    doubleNumOfRow = 4 * lenAnswer + 2 + 2 * extraRows;
    numOfCol = left + right;
    // Gaps shrink as work rows are added: 3 rows give 10, and from 5 rows on the minimum of 2
    // applies.
    spacing = std::max(2.0f, 25.0f - 5.0f * static_cast<float>(numDraftRow));
    SetCellSize(static_cast<float>(numDraftRow + 1 + extraRows) * spacing);
}

void DivisionTypeLayout::SizeRemainderRow(int columns) {
    if (auto* group = remainderRow->GetComponent<LayoutGroup>()) group->SetEnabled(true);
    SizeBlock(*remainderRow, CellsWidth(columns), itemH);
}

float DivisionTypeLayout::ColumnHeight() const {
    const int rowCount = doubleNumOfRow / 2;
    return itemH * static_cast<float>(doubleNumOfRow) * 0.5f + spacing * static_cast<float>(rowCount - 1);
}

void DivisionTypeLayout::SpawnBoxes(const Question& ques) { SpawnDivisionBoxes(ques, *children[0], left); }

void DivisionTypeLayout::SpawnDivisionBoxes(const Question& ques, Node& column, int cells) {
    SpawnDigits(*A, ques.A, 1.0f, "A");
    SpawnDigits(*B, ques.B, 1.0f, "B");
    const float rowWidth = static_cast<float>(cells) * itemW + ROW_GAP * static_cast<float>(cells - 1);
    for (int i = 0; i < numDraftRow; ++i) {
        Node& row = SpawnRow(column, *rowTemplate, rowWidth);
        row.name = "WorkRow_" + std::to_string(i);
        // Products and differences take turns from the top; a line closes each product.
        if (auto* rule = row.GetComponent<RuleLines>()) {
            rule->SetEnabled(i % 2 == 0);
            rule->leftInset = rowWidth - CellsWidth(cells);
            PlaceRules(row);
        }
        for (int j = 0; j < cells; ++j)
            SpawnDraftBox(row, *draftBoxTemplate).GetNode().name =
                "Work_" + std::to_string(i) + "_" + std::to_string(j);
        rows.emplace_back(row);
    }
    // The work rows were added to the column after the remainder row, so it moves to the end to
    // sit below them.
    remainderRow->SetAsLastSibling();
    for (int i = 0; i < cells; ++i) remainderBoxes.emplace_back(SpawnAnswerBox(*remainderRow, 1.0f));
    NameBoxes(remainderBoxes, "Remainder");
    for (int i = 0; i < Utils::GetLength(ques.answer); ++i) numberBoxes.emplace_back(SpawnAnswerBox(1.0f));
    NameBoxes(numberBoxes, AnswerName());
}

bool DivisionTypeLayout::CheckAnswer(const Question& ques) {
    if (GetNumberAtListBox(numberBoxes) != ques.answer) return false;
    return GetNumberAtListBox(remainderBoxes) == ques.remainder;
}

void DivisionTypeLayout::UpdateAnswer(const Question& ques) {
    TypeLayout::UpdateAnswer(ques);
    MarkBoxes(remainderBoxes, ques.remainder);
}

void DivisionTypeLayout::ShowTextNumberBoxes() {
    TypeLayout::ShowTextNumberBoxes();
    for (const Ref<WriteBox>& box : remainderBoxes)
        if (box) box->ShowText();
}

void DivisionTypeLayout::EnableDrawing(bool enable) {
    TypeLayout::EnableDrawing(enable);
    for (const Ref<WriteBox>& box : remainderBoxes)
        if (box) box->EnableDrawing(enable);
}

void DivisionTypeLayout::DisableGroupLayout() {
    TypeLayout::DisableGroupLayout();
    FreezeRow(remainderRow.Get());
    FreezeRows(rows);
}

// The work rows are destroyed with their boxes, but the remainder row is kept for the next
// question and loses only its boxes.
void DivisionTypeLayout::DestroyBoxes() {
    TypeLayout::DestroyBoxes();
    DestroyBoxList(remainderBoxes);
    DestroyRows(rows);
}

void DivisionTypeLayout::RemapReferences(const CloneMap& map) {
    TypeLayout::RemapReferences(map);
    map.Remap(remainderRow);
}

}  // namespace Orvane
