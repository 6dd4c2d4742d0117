// The four written forms of a question on a running stage: which one a
// question takes, its grid, where its cells stand, and how its boxes are read,
// checked and marked.
#include "LayoutStage.h"
#include "layouts/DivisionTypeLayout.h"
#include "layouts/MultiplicationTypeLayout.h"
#include "layouts/TextBox.h"
#include "platform/widgets/Image.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <string>
#include <vector>

namespace Orvane {
namespace {

using Op = Operation;

// Builds the question with its answer worked out by integer arithmetic, so the tables below list
// operands alone. Division fills both parts: 157 and 12 give answer 13 and remainder 1. The other
// operations keep remainder 0, and a division needs a nonzero B.
Question Q(int A, int B, Op op) {
    Question q{A, B, op, 0, 0};
    switch (op) {
        case Op::Add: q.answer = A + B; break;
        case Op::Sub: q.answer = A - B; break;
        case Op::Mul: q.answer = A * B; break;
        case Op::Div:
            q.answer = A / B;
            q.remainder = A % B;
            break;
    }
    return q;
}

std::string Name(const Question& q) {
    return std::to_string(q.A) + OperationToString(q.operation) + std::to_string(q.B);
}

// ChooseType is called on the class with the style passed in, so these cases need neither a stage
// nor stored preferences. The numbers are indices of the written forms: 0 the single line, 1 the
// multiplication with working rows, 2 and 3 the two division forms.
TEST(QuestionLayoutChoice, FollowsTheThresholdsAndTheDivisionStyle) {
    struct Case {
        Question question;
        int longStyle;     // division style 0
        int bracketStyle;  // any other style
    };
    // Cases sit in pairs around the limits. 60 ÷ 6 stays on one line while 66 ÷ 6 has quotient 11
    // and does not; 100 ÷ 10 stays while 110 ÷ 11 has the same quotient but divisor 11; 56 ÷ 7
    // stays while 57 ÷ 7 leaves a remainder. For products B decides, not A: 123 × 4 is type 0 and
    // 7 × 10 is type 1.
    const Case cases[] = {
        {Q(3, 4, Op::Add), 0, 0},    {Q(52, 17, Op::Sub), 0, 0}, {Q(7, 8, Op::Mul), 0, 0},
        {Q(123, 4, Op::Mul), 0, 0},  {Q(7, 10, Op::Mul), 1, 1},  {Q(23, 45, Op::Mul), 1, 1},
        {Q(5, 12, Op::Mul), 1, 1},   {Q(56, 7, Op::Div), 0, 0},  {Q(60, 6, Op::Div), 0, 0},
        {Q(100, 10, Op::Div), 0, 0}, {Q(66, 6, Op::Div), 2, 3},  {Q(57, 7, Op::Div), 2, 3},
        {Q(156, 12, Op::Div), 2, 3}, {Q(84, 4, Op::Div), 2, 3},  {Q(110, 11, Op::Div), 2, 3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(QuestionLayout::ChooseType(c.question, 0), c.longStyle) << Name(c.question);
        EXPECT_EQ(QuestionLayout::ChooseType(c.question, 1), c.bracketStyle) << Name(c.question);
        // Style 7 stands in for an unexpected stored value: whatever is not 0 must choose as style
        // 1 does.
        EXPECT_EQ(QuestionLayout::ChooseType(c.question, 7), c.bracketStyle) << Name(c.question);
    }
}

class QuestionLayoutTest : public LayoutStage {
protected:
    // Unwraps the refs in their own order, units first. The pointers belong to the current
    // question's boxes, so fetch them again after each Show.
    std::vector<WriteBox*> Boxes(const std::vector<Ref<WriteBox>>& refs) const {
        std::vector<WriteBox*> boxes;
        for (const Ref<WriteBox>& box : refs) boxes.push_back(box.Get());
        return boxes;
    }
    // Counts by each layout's own active flag, not by whether its parents are active; a true flag
    // adds 1 to the sum.
    int ActiveLayouts() const {
        int active = 0;
        for (const Ref<TypeLayout>& l : layout->typeLayouts) active += l->GetNode().ActiveSelf();
        return active;
    }
};

// LoadTypeLayout is given no style, so the choice has to come from the preference that Show stores
// first. The second pass starts with the first pass's layout still active, so a count of 1 also
// shows that the old one was switched off.
TEST_F(QuestionLayoutTest, LoadsTheChosenLayoutUnderTheStoredStyle) {
    for (int style : {0, 1}) {
        Show(Q(156, 12, Op::Div), style);
        EXPECT_EQ(layout->currType, style == 0 ? 2 : 3);
        EXPECT_EQ(ActiveLayouts(), 1);
        EXPECT_TRUE(layout->CurrentLayout()->GetNode().ActiveSelf());
    }
}

// The grids of the examples: columns, gaps, rows, and what each row holds.
TEST_F(QuestionLayoutTest, GridOfEachExample) {
    struct Row {
        // Draft counts the row's number boxes, blank its remaining children, which hold no
        // NumberBox.
        int draft, blank;
    };
    struct Case {
        Question question;
        int style;
        int type, numOfCol;
        float spacing;
        int doubleNumOfRow;
        size_t answerBoxes, remainderBoxes;
        std::vector<Row> rows;
        std::string sign;
    };
    // In the multiplication rows draft plus blank equals numOfCol: 123 × 456 has 5 + 0, 4 + 1 and
    // 3 + 2, one step further left per digit of B. In the division cases numOfCol is the digits of
    // A plus those of B, the remainder has as many boxes as A has digits, and a quotient of n
    // digits gives 2n - 1 working rows: 156 ÷ 12 = 13 has three, 57 ÷ 7 = 8 has one. An empty sign
    // means that the sign is not checked.
    const Case cases[] = {
        {Q(3, 4, Op::Add), 0, 0, 2, 20.0f, 6, 2, 0, {}, "+ "},
        {Q(123, 4, Op::Mul), 0, 0, 4, 20.0f, 6, 3, 0, {}, "× "},
        {Q(56, 7, Op::Div), 0, 0, 3, 20.0f, 6, 2, 0, {}, "÷ "},
        {Q(23, 45, Op::Mul), 0, 1, 4, 20.0f, 13, 4, 0, {{4, 0}, {3, 1}}, "× "},
        {Q(123, 456, Op::Mul), 0, 1, 5, 15.0f, 15, 5, 0, {{5, 0}, {4, 1}, {3, 2}}, "× "},
        {Q(5, 12, Op::Mul), 0, 1, 3, 20.0f, 13, 3, 0, {{3, 0}, {2, 1}}, "× "},
        {Q(156, 12, Op::Div), 0, 2, 5, 10.0f, 10, 2, 3, {{3, 0}, {3, 0}, {3, 0}}, ""},
        {Q(57, 7, Op::Div), 0, 2, 3, 20.0f, 6, 1, 2, {{2, 0}}, ""},
        {Q(156, 12, Op::Div), 1, 3, 5, 10.0f, 12, 2, 3, {{3, 0}, {3, 0}, {3, 0}}, ""},
        {Q(84, 4, Op::Div), 1, 3, 3, 10.0f, 12, 2, 2, {{2, 0}, {2, 0}, {2, 0}}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Name(c.question) + " style " + std::to_string(c.style));
        Show(c.question, c.style);
        ASSERT_EQ(layout->currType, c.type);
        const TypeLayout& grid = Current();
        EXPECT_EQ(grid.numOfCol, c.numOfCol);
        EXPECT_FLOAT_EQ(grid.spacing, c.spacing);
        EXPECT_EQ(grid.doubleNumOfRow, c.doubleNumOfRow);
        EXPECT_EQ(grid.numberBoxes.size(), c.answerBoxes);
        EXPECT_EQ(grid.RemainderBoxes().size(), c.remainderBoxes);
        // The working rows are members of the two concrete layouts, not reached through
        // TypeLayout, hence the casts. For type 0 both casts fail, the pointer stays null and the
        // row count is taken as 0, matching the empty list in the table.
        const std::vector<Ref<Node>>* rows = nullptr;
        if (auto* mul = dynamic_cast<const MultiplicationTypeLayout*>(&grid)) rows = &mul->rows;
        if (auto* div = dynamic_cast<const DivisionTypeLayout*>(&grid)) rows = &div->rows;
        // Fatal on a mismatch, because the loop below indexes the layout's rows by the table's
        // length and would run past the end or through a null pointer.
        ASSERT_EQ(rows ? rows->size() : 0u, c.rows.size());
        for (size_t i = 0; i < c.rows.size(); ++i) {
            const Node& row = *(*rows)[i];
            const auto drafts = row.GetComponentsInChildren<NumberBox>().size();
            EXPECT_EQ(static_cast<int>(drafts), c.rows[i].draft) << "row " << i;
            EXPECT_EQ(static_cast<int>(row.ChildCount() - drafts), c.rows[i].blank) << "row " << i;
            // Blank cells stand at the right end: the row is shifted past them.
            for (int b = 0; b < c.rows[i].blank; ++b)
                EXPECT_EQ(row.Child(row.ChildCount() - 1 - b).GetComponent<NumberBox>(), nullptr);
        }
        // The division cases with working rows leave the sign empty, which also skips the lookup:
        // its result is dereferenced without a null check.
        if (!c.sign.empty()) {
            const Text* sign = grid.GetNode().FindDescendant("Sign")->GetComponent<Text>();
            EXPECT_EQ(sign->text, c.sign);
        }
    }
}

// The divisor 4 has one digit and the dividend 84 two, which left and right must match. A row
// holds two cells under the dividend, so its width is 2 × itemW plus 20 units of gap, and that 20
// must not scale with the cell.
TEST_F(QuestionLayoutTest, BracketRowsAreAsWideAsTheirCellsWithTheFixedGap) {
    Show(Q(84, 4, Op::Div), 1);
    const auto& div = dynamic_cast<const DivisionTypeLayout&>(Current());
    EXPECT_EQ(div.left, 1);
    EXPECT_EQ(div.right, 2);
    for (const Ref<Node>& row : div.rows) EXPECT_FLOAT_EQ(row->Size().x, 2.0f * div.itemW + 20.0f);
}

// Units under units: every column of the written form stands on one vertical.
TEST_F(QuestionLayoutTest, ColumnsLineUp) {
    struct Case {
        Question question;
        int style;
        // The first name in a column is the reference that the others are measured against.
        std::vector<std::vector<std::string>> columns;  // cells that share an x
    };
    // The last number in a cell's name is its place counted from the units, so A_0 is the units
    // digit; in Work_r_c the row comes first. The second row of 23 × 45 is shifted one place, so
    // its first box is Work_1_1, under Work_0_1. In style 0 the quotient lines up with the divisor
    // by leading digits (B_1 over Quotient_1); in style 1 it lines up with the dividend by units
    // (Quotient_0 over A_0).
    const Case cases[] = {
        {Q(305, 48, Op::Add),
         0,
         {{"A_0", "B_0", "Answer_0"}, {"A_1", "B_1", "Answer_1"}, {"A_2", "Answer_2"}}},
        {Q(23, 45, Op::Mul),
         0,
         {{"A_0", "B_0", "Work_0_0", "Answer_0"},
          {"A_1", "B_1", "Work_0_1", "Work_1_1", "Answer_1"},
          {"Work_0_3", "Work_1_3", "Answer_3"}}},
        {Q(156, 12, Op::Div),
         0,
         {{"A_0", "Work_0_0", "Work_2_0", "Remainder_0"},
          {"A_2", "Work_1_2", "Remainder_2"},
          {"B_1", "Quotient_1"}}},
        {Q(156, 12, Op::Div),
         1,
         {{"Quotient_0", "A_0", "Work_0_0", "Work_2_0", "Remainder_0"},
          {"Quotient_1", "A_1", "Remainder_1"},
          {"A_2", "Work_1_2"}}},
        {Q(9876, 12, Op::Div), 1, {{"Quotient_0", "A_0", "Work_4_0", "Remainder_0"}, {"Quotient_2", "A_2"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Name(c.question) + " style " + std::to_string(c.style));
        Show(c.question, c.style);
        // A name that is not on the stage is reported by Cell, which then returns the scene root,
        // so the loop carries on with the remaining cells.
        for (const auto& column : c.columns)
            for (const std::string& cell : column)
                EXPECT_NEAR(Centre(cell).x, Centre(column[0]).x, 0.01f) << cell;
    }
}

// World y grows upwards, so a greater y means higher on the screen and EXPECT_LT reads as "stands
// below".
TEST_F(QuestionLayoutTest, RowsStandInTheirWrittenOrder) {
    // Top to bottom, and what stands on one line.
    Show(Q(156, 12, Op::Div), 0);
    EXPECT_NEAR(Centre("A_0").y, Centre("B_0").y, 0.01f) << "dividend beside divisor";
    EXPECT_LT(Centre("Quotient_0").y, Centre("B_0").y) << "quotient under the divisor";
    EXPECT_LT(Centre("Work_0_0").y, Centre("A_0").y);
    EXPECT_LT(Centre("Remainder_0").y, Centre("Work_2_0").y);

    Show(Q(156, 12, Op::Div), 1);
    EXPECT_GT(Centre("Quotient_0").y, Centre("A_0").y) << "quotient over the dividend";
    EXPECT_NEAR(Centre("B_0").y, Centre("A_0").y, 0.01f) << "divisor beside the dividend";
    EXPECT_LT(Centre("B_0").x, Centre("A_2").x) << "divisor left of the dividend";
    EXPECT_LT(Centre("Remainder_0").y, Centre("Work_2_0").y);

    Show(Q(23, 45, Op::Mul));
    EXPECT_GT(Centre("A_0").y, Centre("B_0").y);
    EXPECT_GT(Centre("B_0").y, Centre("Work_0_0").y);
    // Work_1_1 speaks for the second row because its units place is blank and holds no number box.
    EXPECT_GT(Centre("Work_0_0").y, Centre("Work_1_1").y);
    EXPECT_GT(Centre("Work_1_1").y, Centre("Answer_0").y);
}

// Place value must survive gaps. For 3 × 15, an empty box before 4 and 5 reads 45 and is right,
// while 4, empty, 5 reads 405 and is wrong: the empty box counts as 0 in its own place and is not
// skipped.
TEST_F(QuestionLayoutTest, ReadsUnitsFirstWithEmptyBoxesAsZero) {
    struct Case {
        Question question;
        std::vector<int> leftToRight;  // -1: left empty
        int reads;
        bool right;
    };
    const Case cases[] = {
        {Q(627, 2, Op::Mul), {1, 2, 5, 4}, 1254, true}, {Q(3, 15, Op::Mul), {-1, 4, 5}, 45, true},
        {Q(3, 15, Op::Mul), {4, -1, 5}, 405, false},    {Q(3, 4, Op::Add), {-1, 7}, 7, true},
        {Q(56, 7, Op::Div), {-1, 8}, 8, true},          {Q(5, 12, Op::Mul), {-1, 6, 0}, 60, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Name(c.question));
        Show(c.question);
        std::vector<WriteBox*> boxes = Boxes(Current().numberBoxes);
        ASSERT_EQ(boxes.size(), c.leftToRight.size());
        for (size_t i = 0; i < boxes.size(); ++i) {
            // The table is written as the child sees it, the boxes are stored units first, so the
            // index is reversed. With {4, -1, 5}, box 0 takes 5, box 1 stays empty and box 2 takes
            // 4.
            const int digit = c.leftToRight[boxes.size() - 1 - i];
            if (digit >= 0) Put(*boxes[i], digit);
        }
        EXPECT_EQ(TypeLayout::GetNumberAtListBox(Current().numberBoxes), c.reads);
        layout->EnableDrawing(false);
        layout->ShowText();
        EXPECT_EQ(layout->CheckAnswer(c.question), c.right);
    }
}

// Both numbers must match. 156 ÷ 12 leaves 0, so empty remainder boxes and a written 0 are equally
// right; 157 ÷ 12 leaves 1, so empty ones are wrong. A right remainder does not rescue quotient
// 14, and for 57 ÷ 7 the remainder written as 01 passes as 1.
TEST_F(QuestionLayoutTest, DivisionChecksTheRemainderToo) {
    struct Case {
        Question question;
        std::vector<int> quotient, remainder;  // units first; -1 empty
        bool right;
    };
    const Case cases[] = {
        {Q(156, 12, Op::Div), {3, 1}, {-1, -1, -1}, true},  {Q(156, 12, Op::Div), {3, 1}, {0, -1, -1}, true},
        {Q(157, 12, Op::Div), {3, 1}, {-1, -1, -1}, false}, {Q(157, 12, Op::Div), {3, 1}, {1, -1, -1}, true},
        {Q(157, 12, Op::Div), {4, 1}, {1, -1, -1}, false},  {Q(57, 7, Op::Div), {8}, {1, 0}, true},
    };
    for (int style : {0, 1}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(Name(c.question) + " style " + std::to_string(style));
            Show(c.question, style);
            const auto& div = dynamic_cast<const DivisionTypeLayout&>(Current());
            // Unlike leftToRight in the test above, these lists are units first and index the
            // boxes directly, so a list must not be longer than the question has boxes.
            for (size_t i = 0; i < c.quotient.size(); ++i)
                if (c.quotient[i] >= 0) Put(*div.numberBoxes[i], c.quotient[i]);
            for (size_t i = 0; i < c.remainder.size(); ++i)
                if (c.remainder[i] >= 0) Put(*div.remainderBoxes[i], c.remainder[i]);
            // Checked without stopping the drawing or showing the text first: the verdict needs
            // just the digits held by the boxes.
            EXPECT_EQ(layout->CheckAnswer(c.question), c.right);
        }
    }
}

TEST_F(QuestionLayoutTest, WrongAnswerMarksEveryBoxAgainstItsDigit) {
    // 157 ÷ 12 answered 13 with the remainder left out: only the remainder's units box is wrong.
    for (int style : {0, 1}) {
        SCOPED_TRACE("style " + std::to_string(style));
        const Question q = Q(157, 12, Op::Div);
        Show(q, style);
        const auto& div = dynamic_cast<const DivisionTypeLayout&>(Current());
        Put(*div.numberBoxes[0], 3);
        Put(*div.numberBoxes[1], 1);
        layout->EnableDrawing(false);
        layout->ShowText();
        ASSERT_FALSE(layout->CheckAnswer(q));
        // The check alone gives the verdict; the marks examined below are expected after
        // UpdateAnswer.
        layout->UpdateAnswer(q);
        const WriteBox& units = *div.remainderBoxes[0];
        EXPECT_TRUE(units.wrongLine->ActiveSelf());
        // The empty box is shown the digit it should have held, the 1 of 157 = 12 × 13 + 1.
        EXPECT_EQ(units.answerText->text, "1");
        EXPECT_EQ(units.GetComponent<Image>()->picture, units.wrongSprite);
        // The two higher remainder boxes are empty as well, but only leading zeros belong there,
        // so leaving them out is no mistake. The quotient boxes hold the right 3 and 1.
        for (const WriteBox* box : {div.remainderBoxes[1].Get(), div.remainderBoxes[2].Get(),
                                    div.numberBoxes[0].Get(), div.numberBoxes[1].Get()}) {
            EXPECT_FALSE(box->wrongLine->ActiveSelf()) << box->GetNode().name;
            EXPECT_EQ(box->answerText->text, "") << box->GetNode().name;
            EXPECT_EQ(box->GetComponent<Image>()->picture, box->normalSprite);
        }
    }
}

TEST_F(QuestionLayoutTest, RightAnswerKeepsTheNormalLook) {
    const Question q = Q(23, 45, Op::Mul);
    Show(q);
    int rest = q.answer;
    for (const Ref<WriteBox>& box : Current().numberBoxes) {
        // Testing what is left, not the digit, keeps inner zeros and drops leading ones. 1035 goes
        // in as 5, 3, 0, 1: at the third box rest is 10, so the 0 is written; a further box would
        // meet rest 0 and stay empty.
        if (rest > 0) Put(*box, rest % 10);
        rest /= 10;
    }
    ASSERT_TRUE(layout->CheckAnswer(q));
    layout->UpdateAnswer(q);
    for (const Ref<WriteBox>& box : Current().numberBoxes) {
        EXPECT_FALSE(box->wrongLine->ActiveSelf());
        EXPECT_EQ(box->GetComponent<Image>()->picture, box->normalSprite);
    }
}

// The check is enabled by the answer or quotient boxes, at any place. Digits in working cells and
// in remainder boxes neither raise onTextChanged nor count for HasText.
TEST_F(QuestionLayoutTest, FirstDigitInAnAnswerBoxEnablesTheCheck) {
    struct Case {
        Question question;
        int style;
        std::string box;
        bool enables;
    };
    const Case cases[] = {
        {Q(23, 45, Op::Mul), 0, "Answer_0", true},      {Q(23, 45, Op::Mul), 0, "Answer_3", true},
        {Q(23, 45, Op::Mul), 0, "Work_0_0", false},     {Q(156, 12, Op::Div), 0, "Quotient_1", true},
        {Q(156, 12, Op::Div), 0, "Remainder_0", false}, {Q(156, 12, Op::Div), 1, "Remainder_2", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Name(c.question) + " " + c.box);
        Show(c.question, c.style);
        int raised = 0;
        layout->onTextChanged = [&] { ++raised; };
        EXPECT_FALSE(layout->HasText());
        // Looked up as a NumberBox because the table includes working cells; Put takes a WriteBox,
        // so its two steps are repeated here.
        NumberBox& box = *Cell(c.box).GetComponent<NumberBox>();
        box.AnimateNumberText(4);
        box.recognizeNumber = 4;
        // One digit must raise the callback exactly once, not merely at least once.
        EXPECT_EQ(raised, c.enables ? 1 : 0);
        EXPECT_EQ(layout->HasText(), c.enables);
    }
}

TEST_F(QuestionLayoutTest, DrawingSwitchesWithTheAnswerAndRemainderBoxesOnly) {
    for (const Question& q : {Q(23, 45, Op::Mul), Q(157, 12, Op::Div)}) {
        SCOPED_TRACE(Name(q));
        Show(q);
        layout->EnableDrawing(false);
        for (const NumberBox* box : stage.SceneRoot().GetComponentsInChildren<NumberBox>()) {
            // Boxes under an inactive node are passed over, so the verdict covers the question on
            // show.
            if (!box->GetNode().ActiveInHierarchy()) continue;
            // Working cells are told apart by their name prefix and must stay enabled when the
            // answer is closed for drawing.
            const bool working = box->GetNode().name.starts_with("Work_");
            EXPECT_EQ(box->drawingEnabled, working) << box->GetNode().name;
        }
    }
}

TEST_F(QuestionLayoutTest, TouchedBoxGrowsWithoutMovingItsNeighbours) {
    Show(Q(157, 12, Op::Div), 0);
    std::vector<std::string> cells = {"Quotient_0",  "Quotient_1", "Remainder_0", "Remainder_1",
                                      "Remainder_2", "Work_1_0",   "Work_1_1",    "Work_1_2"};
    std::vector<Vector2> before;
    // Positions are taken before the first press, so a shift left behind by one touch would also
    // show up in the later rounds.
    for (const std::string& cell : cells) before.push_back(Centre(cell));
    for (const std::string touched : {"Quotient_1", "Remainder_1", "Work_1_1"}) {
        Send(PointerEvent::Type::Press, Centre(touched));
        // Eight frames give the box time to reach its full pressed size, which is compared as a
        // final value.
        Frames(8);
        EXPECT_FLOAT_EQ(Cell(touched).localScale.x, NumberBox::PRESS_SCALE) << touched;
        // The touched cell is in the list too, so it has to grow about its own centre.
        for (size_t i = 0; i < cells.size(); ++i)
            EXPECT_NEAR(Centre(cells[i]).x, before[i].x, 0.01f) << cells[i];
        Send(PointerEvent::Type::Release, Centre(touched));
        // Half a second for the released box to settle before the next one is pressed.
        Seconds(0.5f);
    }
}

// Show's first steps are repeated by hand to stop short of DisableGroupLayout: the row is still
// being arranged automatically when the finger lands, the moment at which a change in the order of
// its children could move the boxes.
TEST_F(QuestionLayoutTest, BoxTouchedBeforeTheRowsAreFrozenKeepsItsPlace) {
    const Question q = Q(305, 48, Op::Add);
    Utils::SetDivisonType(0);
    layout->LoadTypeLayout(q);
    layout->SetUpQuestion(q);
    Frames(1);
    const Vector2 units = Centre("Answer_0");
    Send(PointerEvent::Type::Press, Centre("Answer_2"));
    Frames(3);
    EXPECT_NEAR(Centre("Answer_0").x, units.x, 0.01f) << "the units box stays the rightmost";
    // 305 + 48 has three answer boxes. The list is units first but the children run left to right,
    // so numberBoxes[0] is the last child, index 2.
    EXPECT_EQ(Current().numberBoxes[0]->GetNode().SiblingIndex(), 2);
    Send(PointerEvent::Type::Release, Centre("Answer_2"));
    Frames(1);
}

// The style flips after each question, so the forms come in the order 1, 0, 2, 3, 1: all four are
// visited, and the last question returns to a layout that has already been filled once. A leftover
// box would matter to the other tests, which find cells by name.
TEST_F(QuestionLayoutTest, NextQuestionLeavesNoBoxOfTheLastOne) {
    const Question questions[] = {Q(23, 45, Op::Mul), Q(3, 4, Op::Add), Q(156, 12, Op::Div),
                                  Q(84, 4, Op::Div), Q(5, 12, Op::Mul)};
    int style = 0;
    for (const Question& q : questions) {
        SCOPED_TRACE(Name(q));
        Show(q, style);
        style = 1 - style;
        Frames(1);
        // A box's name finds the current question's box, and only one.
        for (const std::string name : {"Answer_0", "Quotient_0", "Remainder_0", "Work_0_0", "A_0", "B_0"}) {
            // Number boxes and text boxes are separate component types, so both are searched for
            // the name. A name the question does not use, such as Quotient_0 in 3 + 4, gives an
            // empty list and passes.
            std::vector<const Node*> all;
            for (const NumberBox* box : stage.SceneRoot().GetComponentsInChildren<NumberBox>())
                if (box->GetNode().name == name) all.push_back(&box->GetNode());
            for (const TextBox* box : stage.SceneRoot().GetComponentsInChildren<TextBox>())
                if (box->GetNode().name == name) all.push_back(&box->GetNode());
            EXPECT_LE(all.size(), 1u) << name;
            for (const Node* node : all) EXPECT_TRUE(node->ActiveInHierarchy()) << name;
        }
    }
}

TEST_F(QuestionLayoutTest, CellsKeepTheirShapeAndTheFigureItsMargin) {
    for (const Question& q :
         {Q(3, 4, Op::Add), Q(23, 45, Op::Mul), Q(156, 12, Op::Div), Q(9876, 12, Op::Div)}) {
        SCOPED_TRACE(Name(q));
        Show(q);
        const TypeLayout& grid = Current();
        EXPECT_LE(grid.itemH, 1.5f * grid.itemW + 1e-3f);
        EXPECT_NEAR(grid.itemW / grid.itemH, Theme::BOX_WIDTH / Theme::BOX_HEIGHT, 1e-3f)
            << "an answer box's shape";
        // Width alone is bounded: a figure may be taller than the area, as the next test requires
        // of 9876 ÷ 12.
        EXPECT_LE(grid.FigureSize().x, layout->GetNode().Size().x + 1e-3f);
    }
}

TEST_F(QuestionLayoutTest, TurnedScreenKeepsTheFigureFitted) {
    Show(Q(9876, 12, Op::Div));
    // Measured once, before the area changes, and used for all the expected sizes below, so the
    // figure itself must not be resized by the turn.
    const Vector2 figure = Current().FigureSize();
    Node& holder = *stage.Find("Holder");
    ASSERT_GT(figure.y, holder.Size().y) << "taller than the area: it scrolls";
    struct Case {
        Vector2 area;
    };
    // The content takes the larger of area and figure on each axis. The last case returns to the
    // starting 760 × 560, where the height must again be the figure's, since that is more than
    // 560.
    for (const Case& c : {Case{{900.0f, 900.0f}}, Case{{600.0f, 500.0f}}, Case{{760.0f, 560.0f}}}) {
        holder.sizeDelta = c.area;
        Frames(2);
        const Vector2 content = layout->GetNode().Size();
        EXPECT_FLOAT_EQ(content.x, std::max(c.area.x, figure.x)) << c.area.x;
        EXPECT_FLOAT_EQ(content.y, std::max(c.area.y, figure.y)) << c.area.y;
    }
}

TEST_F(QuestionLayoutTest, DumpShowsTheQuestionAndEachBoxDigit) {
    const Question q = Q(157, 12, Op::Div);
    Show(q);
    const auto& div = dynamic_cast<const DivisionTypeLayout&>(Current());
    Put(*div.numberBoxes[0], 3);
    Put(*div.remainderBoxes[0], 1);
    nlohmann::json state;
    layout->Describe(state);
    EXPECT_EQ(state["question"],
              (nlohmann::json{{"A", 157}, {"B", 12}, {"operation", "÷"}, {"answer", 13}, {"remainder", 1}}));
    EXPECT_EQ(state["layout"], "DivisionTypeLayout");
    // With the tens box still empty the dump gives the 3 written so far, not the expected 13,
    // which stands under the question.
    EXPECT_EQ(state["answer"], 3);
    EXPECT_EQ(state["answerBoxes"][0], (nlohmann::json{{"name", "Quotient_0"}, {"digit", 3}}));
    // An empty box is dumped as null, which keeps it apart from a written 0 although both count as
    // zero in the number.
    EXPECT_TRUE(state["answerBoxes"][1]["digit"].is_null());
    EXPECT_EQ(state["remainder"], 1);
    EXPECT_EQ(state["remainderBoxes"].size(), 3u);
}

// A phone held upright: the densest question keeps cells the recogniser reads
// well, and the area scrolls to show it.
class QuestionLayoutOnPhoneTest : public LayoutStage {
protected:
    QuestionLayoutOnPhoneTest() : LayoutStage({{390.0f, 844.0f}, 3.0f, {560.0f, 1100.0f}}) {}
};

TEST_F(QuestionLayoutOnPhoneTest, SmallestCellsStayReadableAndTheAreaScrolls) {
    struct Case {
        Question question;
        int style;
        bool scrolls;
        // Checked straight after Show with no scrolling by the test, so these cells must be
        // visible from the starting position.
        std::vector<std::string> inView;  // where the child starts: a sum's units, a division's first digits
    };
    const Case cases[] = {
        {Q(3, 4, Op::Add), 0, false, {"A_0", "Answer_0", "Answer_1"}},
        {Q(123, 456, Op::Mul), 0, false, {"A_0", "B_0", "B_2", "Answer_0", "Answer_4"}},
        {Q(6372, 2, Op::Div), 0, true, {"A_3", "A_0", "B_0", "Quotient_3"}},
        {Q(6372, 2, Op::Div), 1, false, {"B_0", "A_3", "Quotient_3", "Remainder_0"}},
        {Q(9876, 12, Op::Div), 0, true, {"A_3", "A_0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Name(c.question) + " style " + std::to_string(c.style));
        Show(c.question, c.style);
        const TypeLayout& grid = Current();
        for (const std::vector<Ref<WriteBox>>* boxes : {&grid.numberBoxes, &grid.RemainderBoxes()}) {
            for (const Ref<WriteBox>& box : *boxes) {
                const Transform2D toWorld = box->GetNode().LocalToWorld();
                // The length of the transformed x axis is the scale from the box's units to
                // logical pixels, and it holds under rotation too.
                const float logical = std::hypot(toWorld.a, toWorld.b);
                // The height limit is in device pixels, hence the factor 3, this phone's pixel
                // ratio; the width limit below is in logical pixels and takes none.
                EXPECT_GE(box->GetNode().Size().y * logical * 3.0f,
                          TypeLayout::MIN_CELL_HEIGHT_PIXELS - 0.01f);
                EXPECT_GE(box->GetNode().Size().x * logical, TypeLayout::MIN_CELL_WIDTH_LOGICAL - 0.01f);
            }
        }
        const Node& area = *layout->GetNode().Parent();
        const Vector2 view = area.Size();
        const Vector2 content = layout->GetNode().Size();
        // Half a unit of slack keeps rounding in the layout from counting as scrolling. 6372 ÷ 2
        // shows both outcomes: it overflows in style 0 and fits in style 1.
        EXPECT_EQ(content.x > view.x + 0.5f || content.y > view.y + 0.5f, c.scrolls);
        for (const std::string& cell : c.inView)
            EXPECT_TRUE(area.LocalRect().Contains(area.WorldToLocal(Centre(cell)))) << cell;
    }
}

}  // namespace
}  // namespace Orvane
