#pragma once

#include "layouts/Question.h"
#include "layouts/WriteBox.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector2.h"
#include "platform/scene/Component.h"
#include "platform/scene/Node.h"

#include <functional>
#include <string>
#include <vector>

namespace Orvane {

class TextBox;

// What the four written forms of a question share: the grid of digit cells,
// the factory steps that fill the layout's rows with boxes, and the reading,
// checking and marking of the answer boxes.
//
// Automation names: every box a layout makes is named by its row and its
// column counted from the units (column 0): "Answer_<col>" (or "Quotient_<col>"
// in a division), "Remainder_<col>", "Work_<row>_<col>" (working rows from the
// top, from 0), and the operand digits "A_<col>" and "B_<col>".
class TypeLayout : public Component {
public:
    // The usable area is the rectangle less this much in each direction.
    static constexpr float MARGIN = 40.0f;
    static constexpr float MAX_CELL_ASPECT = 1.5f;  // height over width
    // No cell is narrower or lower on the glass than a fingertip (about 9 mm,
    // 48 logical pixels). The recogniser sets no floor: it reads a digit of
    // 60 device pixels as well as one of 240 (docs/digit-box.md).
    static constexpr float MIN_CELL_LOGICAL = 48.0f;
    // The narrowest gap between columns a figure closes up to before it scrolls sideways.
    static constexpr float MIN_GAP = 8.0f;

    Ref<const Node> numberBoxTemplate;  // an answer box (WriteBox)
    Ref<const Node> textBoxTemplate;    // a fixed operand digit (TextBox)
    Ref<Node> answerContent;
    Ref<Node> A;
    Ref<Node> B;
    // Raised whenever an answer box of this layout receives a recognised digit.
    std::function<void()> onTextChanged;
    std::vector<Ref<WriteBox>> numberBoxes;  // units first
    std::vector<Ref<Node>> children;
    float itemW = 0.0f;
    float itemH = 0.0f;
    float spacing = 0.0f;
    int doubleNumOfRow = 0;
    int numOfCol = 0;
    float width = 0.0f;
    float height = 0.0f;

    virtual void SetUpLayout(const Question& ques);
    virtual void SpawnBoxes(const Question& ques);
    virtual void DestroyBoxes();
    virtual void EnableDrawing(bool enable);
    virtual void DisableGroupLayout();
    virtual void UpdateAnswer(const Question& ques);
    virtual bool CheckAnswer(const Question& ques);
    virtual void ShowTextNumberBoxes();
    // After an answer was checked right: every drawing it was read from is
    // kept as a learned pattern of the digit it was read as (OwnPatterns).
    void LearnWriting() const;

    // A box of the answer (or of a division's remainder) that holds another
    // digit than the answer needs; an untouched box reads as 0.
    struct WrongDigit {
        int needed = 0;
        int read = 0;
        const WriteBox* box = nullptr;
    };
    std::vector<WrongDigit> WrongDigits(const Question& ques) const;

    TextBox& SpawnTextBox(Node& content, const std::string& text, float hRatio);
    WriteBox& SpawnAnswerBox(float ratio);
    WriteBox& SpawnAnswerBox(Node& content, float ratio);
    WriteBox& SpawnAnswerBox(Node& content, float ratio, const Node& boxTemplate);
    Node& SpawnEmptyBox(Node& content, const Node& emptyTemplate);
    NumberBox& SpawnDraftBox(Node& content, const Node& draftBoxTemplate);
    Node& SpawnRow(Node& content, const Node& rowTemplate, float rowWidth);

    // True once an answer box holds a digit.
    bool HasText() const;
    // The number in the boxes, units first; a box without a digit counts 0.
    static int GetNumberAtListBox(const std::vector<Ref<WriteBox>>& boxes);

    // The boxes read besides the answer (a division's remainder); none here.
    virtual const std::vector<Ref<WriteBox>>& RemainderBoxes() const;
    // The names of the boxes in the order the written method fills them: a
    // sum's answer from its units, a division from its first quotient digit
    // through each product and difference to the remainder.
    virtual std::vector<std::string> WritingOrder(const Question& ques) const;
    // The size of rectangle the figure needs: the rectangle itself, or more
    // where the smallest cells do not fit in it (the figure then scrolls).
    Vector2 FigureSize() const;

    void RemapReferences(const CloneMap& map) override;
    void Describe(nlohmann::json& state) const override;

protected:
    // The cell size of the current question from numOfCol, spacing and
    // doubleNumOfRow, with `gaps` the height of the figure's vertical gaps.
    void SetCellSize(float gaps);
    // Sizes a block of the layout; a block that arranges children gets the gap `spacing`.
    void SizeBlock(Node& block, float blockWidth, float blockHeight) const;
    void SetGap(Node& block) const;
    // The width of `count` cells and the gaps between them.
    float CellsWidth(int count) const;
    // Lines drawn along a block's edges sit in the middle of the gap beside it.
    void PlaceRules(Node& block) const;
    // The operand's digits into `row`, most significant leftmost.
    void SpawnDigits(Node& row, int number, float hRatio, const std::string& name);
    // Each box marked against the digits of `number`, units first; spare boxes against 0.
    static void MarkBoxes(const std::vector<Ref<WriteBox>>& boxes, int number);
    // The boxes that differ from the digits of `number`, units first.
    static void AppendWrongDigits(std::vector<WrongDigit>& wrong, const std::vector<Ref<WriteBox>>& boxes,
                                  int number);
    static void DestroyNode(Node& node);
    static void DestroyBoxList(std::vector<Ref<WriteBox>>& boxes);
    static void FreezeRow(Node* row);
    static void FreezeRows(const std::vector<Ref<Node>>& rows);
    // Working rows go with their cells.
    static void DestroyRows(std::vector<Ref<Node>>& rows);
    // Names boxes of one row by their column from the units.
    static void NameBoxes(const std::vector<Ref<WriteBox>>& boxes, const std::string& name);
    // The names "<row>_<col>" of the digits of `number`, units first, from column `shift`.
    static void AppendDigitBoxes(std::vector<std::string>& names, const std::string& row, int number,
                                 int shift = 0);
    // The automation name of the answer boxes.
    virtual std::string AnswerName() const { return "Answer"; }

    // The font size of an operand's digits in cells of height ratio `hRatio`
    // (the sign is written as large).
    float DigitFontSize(float hRatio) const;

private:
    // Sizes a copied cell, its digits growing or shrinking with it.
    static void FitCell(Node& cell, Vector2 size);
    // How much a cell's digits grow when the cell goes from `was` to `size`.
    static float DigitScale(Vector2 was, Vector2 size);
};

}  // namespace Orvane
