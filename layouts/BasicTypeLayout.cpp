/*
 * Sizes and fills a column sum: SetUpLayout works out the grid and the block sizes for a question,
 * and SpawnBoxes adds the operand digits, the sign and the answer boxes.
 */
#include "layouts/BasicTypeLayout.h"

#include "course/Utils.h"
#include "platform/scene/CloneMap.h"
#include "platform/widgets/LayoutGroup.h"

#include <algorithm>

namespace Orvane {

void BasicTypeLayout::SetUpLayout(const Question& ques) {
    TypeLayout::SetUpLayout(ques);
    doubleNumOfRow = 6;
    // The operands need one extra column for the sign: 47 + 85 = 132 gives max(2, 3, 3, 3) = 3.
    numOfCol = std::max(
        {2, Utils::GetLength(ques.A) + 1, Utils::GetLength(ques.B) + 1, Utils::GetLength(ques.answer)});
    spacing = SPACING;
    // Two operands, the rule and the answer leave three gaps: 3 × 20 plus the default rule height
    // of 15 makes 75.
    SetCellSize(3.0f * spacing + static_cast<float>(lineH));

    const float operandsWidth = width - itemW - spacing;
    SetGap(GetNode());
    SizeBlock(*children[0], width, 2.0f * itemH);
    if (operationText) SizeBlock(operationText->GetNode(), itemW, 2.0f * itemH);
    if (Node* column = A->Parent()) SizeBlock(*column, operandsWidth, spacing + 2.0f * itemH);
    SizeBlock(*A, operandsWidth, itemH);
    SizeBlock(*B, operandsWidth, itemH);
    SizeBlock(*children[1], width, static_cast<float>(lineH));
    SizeBlock(*answerContent, width, itemH);
}

void BasicTypeLayout::SpawnBoxes(const Question& ques) {
    SpawnDigits(*A, ques.A, 1.0f, "A");
    SpawnDigits(*B, ques.B, 1.0f, "B");
    if (operationText) {
        operationText->text = OperationToString(ques.operation) + " ";
        operationText->fontSize = DigitFontSize(1.0f);
    }
    // A one-digit answer still gets two boxes, matching the two-column minimum in SetUpLayout.
    const int boxes = std::max(2, Utils::GetLength(ques.answer));
    for (int i = 0; i < boxes; ++i) numberBoxes.emplace_back(SpawnAnswerBox(1.0f));
    NameBoxes(numberBoxes, AnswerName());
}

void BasicTypeLayout::RemapReferences(const CloneMap& map) {
    TypeLayout::RemapReferences(map);
    map.Remap(operationText);
}

}  // namespace Orvane
