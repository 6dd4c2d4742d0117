/*
 * Lays out a long multiplication on one grid of columns shared by the working rows and the
 * product. SetUpLayout must run before SpawnBoxes, which relies on its `numOfCol`, `tallRow` and
 * `width`. The names given to the boxes there are the ones WritingOrder lists, so the two have to
 * change together.
 */
#include "layouts/MultiplicationTypeLayout.h"

#include "course/Utils.h"
#include "platform/scene/CloneMap.h"

#include <algorithm>

namespace Orvane {

void MultiplicationTypeLayout::SetUpLayout(const Question& ques) {
    TypeLayout::SetUpLayout(ques);
    const int lenA = Utils::GetLength(ques.A);
    const int lenB = Utils::GetLength(ques.B);
    numDraftRow = lenB;
    // For 34 × 12 = 408 this is max(2, 3, 3, 3) = 3 columns.
    numOfCol = std::max({2, lenA + 1, numDraftRow + 1, Utils::GetLength(ques.answer)});
    // The gap shrinks as working rows are added: 20 for a two-digit multiplier, 5 for five digits,
    // then the floor of 2.
    spacing = std::max(2.0f, 30.0f - 5.0f * static_cast<float>(lenB));
    const float gaps = static_cast<float>(numDraftRow + 4) * spacing + static_cast<float>(lineH);
    // The two operands and the product take rows half as high again as the
    // working rows; where that outgrows the rectangle at the fingertip floor
    // (a phone held sideways), every row is plain, so less of it scrolls.
    tallRow = TALL_ROW;
    // A two-digit multiplier gives 13 half rows: 9 for the tall rows and 4 for the working ones.
    // With plain rows below it is 10.
    doubleNumOfRow = 2 * lenB + 9;  // in half rows: three of 1.5 and the working rows
    SetCellSize(gaps);
    // The 0.01 keeps a rounding difference from switching a figure that just fits to plain rows.
    if (height > GetNode().Size().y - MARGIN + 0.01f) {
        tallRow = 1.0f;
        doubleNumOfRow = 2 * lenB + 6;
        SetCellSize(gaps);
    }

    // Both operands get the width of the longer one, so that their units line up; the sign takes
    // what is left of the row.
    const float operandsWidth = CellsWidth(std::max(lenA, lenB));
    SetGap(GetNode());
    SizeBlock(*children[0], width, 2.0f * tallRow * itemH);
    if (operationText)
        SizeBlock(operationText->GetNode(), width - operandsWidth, (2.0f * tallRow - 1.0f) * itemH);
    if (Node* column = A->Parent()) SizeBlock(*column, operandsWidth, 2.0f * tallRow * itemH + spacing);
    SizeBlock(*A, operandsWidth, tallRow * itemH);
    SizeBlock(*B, operandsWidth, tallRow * itemH);
    SizeBlock(*children[1], width, static_cast<float>(lineH));
    const float draftRows = static_cast<float>(numDraftRow);
    // Gaps stand only between rows: two rows take 2 * itemH + spacing.
    SizeBlock(*children[2], width, draftRows * itemH + (draftRows - 1.0f) * spacing);
    SizeBlock(*answerContent, width, tallRow * itemH);
    PlaceRules(*answerContent);
}

void MultiplicationTypeLayout::SpawnBoxes(const Question& ques) {
    SpawnDigits(*A, ques.A, tallRow, "A");
    SpawnDigits(*B, ques.B, tallRow, "B");
    if (operationText) {
        operationText->text = OperationToString(ques.operation) + " ";
        operationText->fontSize = DigitFontSize(tallRow);
    }
    for (int i = 0; i < Utils::GetLength(ques.B); ++i) {
        Node& row = SpawnRow(*children[2], *rowTemplate, width);
        row.name = "WorkRow_" + std::to_string(i);
        // Made from the right: row i leaves i blank cells under the columns it is shifted past.
        for (int j = 0; j < numOfCol; ++j) {
            // With 3 columns, row 1 gets one blank, then Work_1_1 and Work_1_2. The number in a
            // name is thus the column counted from the right, blanks included.
            if (j < i) {
                SpawnEmptyBox(row, *emptyTemplate);
            } else {
                SpawnDraftBox(row, *draftBoxTemplate).GetNode().name =
                    "Work_" + std::to_string(i) + "_" + std::to_string(j);
            }
        }
        rows.emplace_back(row);
    }
    for (int i = 0; i < numOfCol; ++i) numberBoxes.emplace_back(SpawnAnswerBox(tallRow));
    NameBoxes(numberBoxes, AnswerName());
}

std::vector<std::string> MultiplicationTypeLayout::WritingOrder(const Question& ques) const {
    std::vector<std::string> names;
    const int lenB = Utils::GetLength(ques.B);
    for (int i = 0; i < lenB; ++i) {
        // Row i belongs to the digit i places from the multiplier's units. The same i is passed on
        // as the first column, which skips the blanks: row 1 starts at Work_1_1, as Work_1_0 is
        // never made.
        const int digit = Utils::GetNumberAtIndex(ques.B, lenB - 1 - i);
        AppendDigitBoxes(names, "Work_" + std::to_string(i), ques.A * digit, i);
    }
    AppendDigitBoxes(names, AnswerName(), ques.answer);
    return names;
}

void MultiplicationTypeLayout::DisableGroupLayout() {
    TypeLayout::DisableGroupLayout();
    FreezeRows(rows);
}

void MultiplicationTypeLayout::DestroyBoxes() {
    TypeLayout::DestroyBoxes();
    DestroyRows(rows);
}

void MultiplicationTypeLayout::RemapReferences(const CloneMap& map) {
    TypeLayout::RemapReferences(map);
    map.Remap(operationText);
}

}  // namespace Orvane
