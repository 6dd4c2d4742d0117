/*
 * Works out one cell size for a written sum, fills its rows with copies of template cells at that
 * size, and reads, checks and marks the digits written in them. SetCellSize comes first, because
 * the spawning and block-sizing steps use the itemW, itemH and spacing it leaves behind. Box lists
 * run from the units upwards, so reading, marking and naming walk them in the same order and an
 * index is also a decimal place. Freezing a row turns its layout group off, and destroying hides
 * nodes before they go.
 */
#include "layouts/TypeLayout.h"

#include "course/Utils.h"
#include "layouts/RuleLines.h"
#include "layouts/TextBox.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Instantiate.h"
#include "platform/widgets/LayoutGroup.h"
#include "platform/widgets/Text.h"
#include "recognition/OwnPatterns.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Orvane {
namespace {

// How many units of the node's own frame make one logical pixel of the screen.
float LogicalPerUnit(const Node& node) {
    // The length of the transformed x axis gives the scale even when the node is rotated. A scale
    // of zero becomes 1, since the caller divides by the result.
    const Transform2D toWorld = node.LocalToWorld();
    const float scale = std::hypot(toWorld.a, toWorld.b);
    return scale > 0.0f ? scale : 1.0f;
}

}  // namespace

// Takes a fresh list of the node's children and turns the answer row's group back on, which
// DisableGroupLayout leaves off.
void TypeLayout::SetUpLayout(const Question&) {
    children.clear();
    for (const auto& child : GetNode().Children()) children.emplace_back(*child);
    if (answerContent)
        if (auto* group = answerContent->GetComponent<LayoutGroup>()) group->SetEnabled(true);
}

void TypeLayout::SpawnBoxes(const Question&) {}

void TypeLayout::SetCellSize(float gaps) {
    const Vector2 rect = GetNode().Size();
    height = rect.y - MARGIN;
    width = rect.x - MARGIN;
    // Rows are counted in halves so that a row can be half as high as a cell: 5 means 2.5 rows.
    // Both this count and numOfCol are divisors below and must be above zero.
    const float rows = static_cast<float>(doubleNumOfRow) * 0.5f;
    const float heightFit = (height - gaps) / rows;
    itemW = (width - spacing * static_cast<float>(numOfCol - 1)) / static_cast<float>(numOfCol);
    // Cells keep the answer box's shape: wider ones would space the digits
    // apart, taller ones stretch the boxes, as no exercise book does.
    float shape = MAX_CELL_ASPECT;
    if (numberBoxTemplate && numberBoxTemplate->sizeDelta.x > 0.0f && numberBoxTemplate->sizeDelta.y > 0.0f)
        shape = std::min(shape, numberBoxTemplate->sizeDelta.y / numberBoxTemplate->sizeDelta.x);
    // The tighter direction decides. In a rectangle of 540 by 340 with 5 columns, 2.5 rows,
    // spacing 10, no gaps and shape 1.5, the width allows cells 92 wide and the height cells 120
    // high. 92 * 1.5 is 138, so itemH becomes 120 and the next line narrows itemW to 80.
    itemH = std::min(heightFit, itemW * shape);
    itemW = std::min(itemW, itemH / shape);
    // At the fingertip floor a cell short of height goes square before the
    // figure outgrows the rectangle and scrolls.
    const float floor = MIN_CELL_LOGICAL / LogicalPerUnit(GetNode());
    itemW = std::max(itemW, floor);
    // With a floor of 48, a cell of 30 by 45 first widens to 48; its height then grows to 72 if
    // heightFit allows, to 60 if heightFit is 60, and never stays below 48.
    itemH = std::max({itemH, floor, std::min(itemW * shape, heightFit)});
    // Cells at the floor that outgrow the width close their gaps up first (a 320-px window's five columns).
    if (numOfCol > 1 && CellsWidth(numOfCol) > width)
        spacing =
            std::clamp((width - static_cast<float>(numOfCol) * itemW) / static_cast<float>(numOfCol - 1),
                       std::min(spacing, MIN_GAP), spacing);
    // From here width is what the cells really take, which may be less or more than the rectangle.
    // Five cells of 48 with spacing 20 need 320; in a width of 280 the step above cuts spacing to
    // (280 - 240) / 4 = 10. It never widens spacing, so a reused layout needs its spacing set
    // again before the next call.
    width = CellsWidth(numOfCol);
    height = std::max(height, itemH * rows + gaps);
}

Vector2 TypeLayout::FigureSize() const { return {width + MARGIN, height + MARGIN}; }

// Needs a count of at least 1; zero would give minus one gap.
float TypeLayout::CellsWidth(int count) const {
    return static_cast<float>(count) * itemW + static_cast<float>(count - 1) * spacing;
}

void TypeLayout::SizeBlock(Node& block, float blockWidth, float blockHeight) const {
    block.SetSize({blockWidth, blockHeight});
    SetGap(block);
}

void TypeLayout::SetGap(Node& block) const {
    if (auto* group = block.GetComponent<LayoutGroup>()) group->spacing = spacing;
}

void TypeLayout::PlaceRules(Node& block) const {
    if (auto* rules = block.GetComponent<RuleLines>()) rules->outset = spacing * 0.5f;
}

float TypeLayout::DigitScale(Vector2 was, Vector2 size) {
    // The smaller ratio wins so that a digit still fits both ways: a cell going from 60 by 90 to
    // 90 by 90 keeps its font size. A cell without a size gives no ratio, and its text stays as it
    // is.
    return was.x > 0.0f && was.y > 0.0f ? std::min(size.x / was.x, size.y / was.y) : 1.0f;
}

void TypeLayout::FitCell(Node& cell, Vector2 size) {
    // The factor has to be taken before SetSize below, while the cell still has its old size.
    const float factor = DigitScale(cell.Size(), size);
    for (Text* text : cell.GetComponentsInChildren<Text>()) text->fontSize *= factor;
    cell.localScale = {1.0f, 1.0f};
    cell.SetSize(size);
}

// Applies the scaling of FitCell to the template's own digit, so a size is known without making a
// cell. The result is 0 when the template or its text is absent.
float TypeLayout::DigitFontSize(float hRatio) const {
    const Text* digit = textBoxTemplate ? textBoxTemplate->GetComponentInChildren<Text>() : nullptr;
    if (!digit) return 0.0f;
    return digit->fontSize * DigitScale(textBoxTemplate->sizeDelta, {itemW, itemH * hRatio});
}

TextBox& TypeLayout::SpawnTextBox(Node& content, const std::string& text, float hRatio) {
    Node& cell = Instantiate(*textBoxTemplate, content, 0);
    TextBox& box = *cell.GetComponent<TextBox>();
    if (box.text) box.text->text = text;
    FitCell(cell, {itemW, itemH * hRatio});
    return box;
}

WriteBox& TypeLayout::SpawnAnswerBox(float ratio) { return SpawnAnswerBox(*answerContent, ratio); }

WriteBox& TypeLayout::SpawnAnswerBox(Node& content, float ratio) {
    return SpawnAnswerBox(content, ratio, *numberBoxTemplate);
}

WriteBox& TypeLayout::SpawnAnswerBox(Node& content, float ratio, const Node& boxTemplate) {
    Node& cell = Instantiate(boxTemplate, content, 0);
    FitCell(cell, {itemW, itemH * ratio});
    WriteBox& box = *cell.GetComponent<WriteBox>();
    // The box gets the callback as it stands now, so onTextChanged has to be set before the boxes
    // are spawned.
    box.onTextChanged = onTextChanged;
    // Must follow FitCell, because the box sizes its correction label and wrong line from its
    // node's current size.
    box.UpdateSize();
    return box;
}

Node& TypeLayout::SpawnEmptyBox(Node& content, const Node& emptyTemplate) {
    Node& cell = Instantiate(emptyTemplate, content, 0);
    FitCell(cell, {itemW, itemH});
    return cell;
}

NumberBox& TypeLayout::SpawnDraftBox(Node& content, const Node& draftBoxTemplate) {
    Node& cell = Instantiate(draftBoxTemplate, content, 0);
    FitCell(cell, {itemW, itemH});
    NumberBox& box = *cell.GetComponent<NumberBox>();
    box.EnableDrawing(true);
    return box;
}

Node& TypeLayout::SpawnRow(Node& content, const Node& rowTemplate, float rowWidth) {
    Node& row = Instantiate(rowTemplate, content);
    row.localScale = {1.0f, 1.0f};
    SizeBlock(row, rowWidth, itemH);
    return row;
}

void TypeLayout::SpawnDigits(Node& row, int number, float hRatio, const std::string& name) {
    const int length = Utils::GetLength(number);
    // Runs from the units up, each new cell going in front of the earlier ones. For 347 the 7 is
    // made first and named "_0", then the 4 as "_1" and the 3 as "_2", which leaves them reading
    // 347 from the left.
    for (int k = length - 1; k >= 0; --k) {
        TextBox& digit = SpawnTextBox(row, std::to_string(Utils::GetNumberAtIndex(number, k)), hRatio);
        digit.GetNode().name = name + "_" + std::to_string(length - 1 - k);
    }
}

void TypeLayout::NameBoxes(const std::vector<Ref<WriteBox>>& boxes, const std::string& name) {
    for (std::size_t i = 0; i < boxes.size(); ++i)
        if (boxes[i]) boxes[i]->GetNode().name = name + "_" + std::to_string(i);
}

bool TypeLayout::HasText() const {
    return std::any_of(numberBoxes.begin(), numberBoxes.end(),
                       [](const Ref<WriteBox>& box) { return box && !box->IsEmpty(); });
}

int TypeLayout::GetNumberAtListBox(const std::vector<Ref<WriteBox>>& boxes) {
    // 64 bits, because place is multiplied once more after the last box: ten boxes take it to
    // 10^10, beyond an int. A null box still takes up its column, so 7, null, 3 reads as 307.
    std::int64_t number = 0;
    std::int64_t place = 1;
    for (const Ref<WriteBox>& box : boxes) {
        if (box) number += box->recognizeNumber * place;
        place *= 10;
    }
    return static_cast<int>(number);
}

// Compares the answer boxes alone; a division's remainder is not looked at here.
bool TypeLayout::CheckAnswer(const Question& ques) { return GetNumberAtListBox(numberBoxes) == ques.answer; }

// Has to run while the boxes still hold their drawings, as ResetBox drops them. Boxes without a
// drawing are passed over, so an untouched 0 teaches nothing.
void TypeLayout::LearnWriting() const {
    std::vector<std::pair<int, CanonicalDigit::Strokes>> drawings;
    for (const auto* boxes : {&numberBoxes, &RemainderBoxes()}) {
        for (const Ref<WriteBox>& box : *boxes) {
            if (box && !box->HeldDrawing().empty())
                drawings.emplace_back(box->recognizeNumber, box->HeldDrawing());
        }
    }
    OwnPatterns::Learn(drawings);
}

std::vector<TypeLayout::WrongDigit> TypeLayout::WrongDigits(const Question& ques) const {
    std::vector<WrongDigit> wrong;
    AppendWrongDigits(wrong, numberBoxes, ques.answer);
    AppendWrongDigits(wrong, RemainderBoxes(), ques.remainder);
    return wrong;
}

void TypeLayout::AppendWrongDigits(std::vector<WrongDigit>& wrong, const std::vector<Ref<WriteBox>>& boxes,
                                   int number) {
    // Peels off one digit per box, also for a null box, so the columns stay in step. For 42
    // against boxes reading 2, 5, 0 the digits needed are 2, 4, 0, and the one entry is needed 4,
    // read 5. Digits beyond the last box are not compared. Each entry points at its box and is of
    // use only while that box lives.
    int rest = number;
    for (const Ref<WriteBox>& box : boxes) {
        const int needed = rest % 10;
        rest /= 10;
        if (box && box->recognizeNumber != needed) wrong.push_back({needed, box->recognizeNumber, box.Get()});
    }
}

void TypeLayout::MarkBoxes(const std::vector<Ref<WriteBox>>& boxes, int number) {
    // Takes a number of zero or more; the remainder of a negative one would be a negative digit.
    int rest = number;
    for (const Ref<WriteBox>& box : boxes) {
        if (box) box->UpdateAnswer(rest % 10);
        rest /= 10;
    }
}

void TypeLayout::UpdateAnswer(const Question& ques) { MarkBoxes(numberBoxes, ques.answer); }

void TypeLayout::ShowTextNumberBoxes() {
    for (const Ref<WriteBox>& box : numberBoxes)
        if (box) box->ShowText();
}

void TypeLayout::EnableDrawing(bool enable) {
    for (const Ref<WriteBox>& box : numberBoxes)
        if (box) box->EnableDrawing(enable);
}

void TypeLayout::FreezeRow(Node* row) {
    if (!row) return;
    if (auto* group = row->GetComponent<LayoutGroup>()) {
        group->Arrange();  // the boxes stand where they belong even if no frame has passed
        group->SetEnabled(false);
    }
}

void TypeLayout::FreezeRows(const std::vector<Ref<Node>>& rows) {
    for (const Ref<Node>& row : rows) FreezeRow(row.Get());
}

void TypeLayout::DestroyRows(std::vector<Ref<Node>>& rows) {
    for (const Ref<Node>& row : rows)
        if (row) DestroyNode(*row);
    rows.clear();
}

void TypeLayout::DisableGroupLayout() { FreezeRow(answerContent.Get()); }

void TypeLayout::DestroyNode(Node& node) {
    // Hidden at once, so the rows close up around the boxes that stay this frame.
    node.SetActive(false);
    Destroy(node);
}

void TypeLayout::DestroyBoxList(std::vector<Ref<WriteBox>>& boxes) {
    for (const Ref<WriteBox>& box : boxes)
        if (box) DestroyNode(box->GetNode());
    boxes.clear();
}

void TypeLayout::DestroyBoxes() {
    DestroyBoxList(numberBoxes);
    // The operand rows themselves stay for the next question and lose just their digits. The loop
    // walks the live child list, which relies on destroyed nodes staying in it for this frame.
    for (Node* row : {A.Get(), B.Get()}) {
        if (!row) continue;
        for (const auto& digit : row->Children()) DestroyNode(*digit);
    }
}

void TypeLayout::AppendDigitBoxes(std::vector<std::string>& names, const std::string& row, int number,
                                  int shift) {
    // The shift moves a number left by whole columns: 345 with shift 1 in row "Work_0" gives
    // "Work_0_1", "Work_0_2" and "Work_0_3".
    const int length = Utils::GetLength(number);
    for (int col = 0; col < length; ++col) names.push_back(row + "_" + std::to_string(col + shift));
}

std::vector<std::string> TypeLayout::WritingOrder(const Question& ques) const {
    std::vector<std::string> names;
    // These names must match those given to the boxes by NameBoxes, so both sides need the same
    // AnswerName.
    AppendDigitBoxes(names, AnswerName(), ques.answer);
    // A quotient written like a sum is still written from its first digit.
    if (ques.operation == Operation::Div) std::reverse(names.begin(), names.end());
    return names;
}

const std::vector<Ref<WriteBox>>& TypeLayout::RemainderBoxes() const {
    // Static, so that the returned reference, whose address LearnWriting takes, outlives the call.
    static const std::vector<Ref<WriteBox>> none;
    return none;
}

void TypeLayout::RemapReferences(const CloneMap& map) {
    map.Remap(answerContent);
    map.Remap(A);
    map.Remap(B);
}

void TypeLayout::Describe(nlohmann::json& state) const {
    state["numOfCol"] = numOfCol;
    state["doubleNumOfRow"] = doubleNumOfRow;
    state["itemW"] = itemW;
    state["itemH"] = itemH;
    state["spacing"] = spacing;
}

}  // namespace Orvane
