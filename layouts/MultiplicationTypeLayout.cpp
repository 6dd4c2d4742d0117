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
    doubleNumOfRow = 2 * lenB + 9;
    numOfCol = std::max({2, lenA + 1, numDraftRow + 1, Utils::GetLength(ques.answer)});
    spacing = std::max(2.0f, 30.0f - 5.0f * static_cast<float>(lenB));
    SetCellSize(static_cast<float>(numDraftRow + 4) * spacing + static_cast<float>(lineH));

    const float operandsWidth = CellsWidth(std::max(lenA, lenB));
    SetGap(GetNode());
    SizeBlock(*children[0], width, 3.0f * itemH);
    if (operationText) SizeBlock(operationText->GetNode(), width - operandsWidth, 2.0f * itemH);
    if (Node* column = A->Parent()) SizeBlock(*column, operandsWidth, 3.0f * itemH + spacing);
    SizeBlock(*A, operandsWidth, 1.5f * itemH);
    SizeBlock(*B, operandsWidth, 1.5f * itemH);
    SizeBlock(*children[1], width, static_cast<float>(lineH));
    const float draftRows = static_cast<float>(numDraftRow);
    SizeBlock(*children[2], width, draftRows * itemH + (draftRows - 1.0f) * spacing);
    SizeBlock(*answerContent, width, 1.5f * itemH);
    PlaceRules(*answerContent);
}

void MultiplicationTypeLayout::SpawnBoxes(const Question& ques) {
    SpawnDigits(*A, ques.A, 1.5f, "A");
    SpawnDigits(*B, ques.B, 1.5f, "B");
    if (operationText) {
        operationText->text = OperationToString(ques.operation) + " ";
        operationText->fontSize = DigitFontSize(1.5f);
    }
    for (int i = 0; i < Utils::GetLength(ques.B); ++i) {
        Node& row = SpawnRow(*children[2], *rowTemplate, width);
        row.name = "WorkRow_" + std::to_string(i);
        // Made from the right: row i leaves i blank cells under the columns it is shifted past.
        for (int j = 0; j < numOfCol; ++j) {
            if (j < i) {
                SpawnEmptyBox(row, *emptyTemplate);
            } else {
                SpawnDraftBox(row, *draftBoxTemplate).GetNode().name =
                    "Work_" + std::to_string(i) + "_" + std::to_string(j);
            }
        }
        rows.emplace_back(row);
    }
    for (int i = 0; i < numOfCol; ++i) numberBoxes.emplace_back(SpawnAnswerBox(1.5f));
    NameBoxes(numberBoxes, AnswerName());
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
