// Where a child writes: the boxes of each written form in the order the
// written method fills them, the mark that goes from one to the next as
// digits are read, the eraser that takes the last digit back, and the
// markers that show a figure scrolls on.
#include "LayoutStage.h"
#include "layouts/ScrollHint.h"
#include "lesson/GameController.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace Orvane {
namespace {

using Op = Operation;
using Names = std::vector<std::string>;

Question Q(int A, int B, Op op) { return GameController::MakeQuestion(A, B, op); }

class WriteHereTest : public LayoutStage {
protected:
    // A digit read in the box, shown and reported as the box does it.
    void Read(const std::string& name, int digit) {
        NumberBox& box = *Cell(name).GetComponent<NumberBox>();
        box.AnimateNumberText(digit);
        box.recognizeNumber = digit;
        Frames(1);
    }
    std::string Marked() const {
        const Node* box = layout->MarkedBox();
        return box ? box->name : "";
    }
};

TEST_F(WriteHereTest, TheMarkGoesThroughEachFormInTheWrittenMethodsOrder) {
    struct Case {
        Question question;
        int style;
        Names order;
    };
    const Case cases[] = {
        {Q(305, 48, Op::Add), 0, {"Answer_0", "Answer_1", "Answer_2"}},
        {Q(3, 4, Op::Add), 0, {"Answer_0"}},  // the spare tens box is not asked for
        {Q(52, 17, Op::Sub), 0, {"Answer_0", "Answer_1"}},
        {Q(123, 4, Op::Mul), 0, {"Answer_0", "Answer_1", "Answer_2"}},
        {Q(60, 6, Op::Div), 0, {"Answer_1", "Answer_0"}},  // a quotient from its first digit
        {Q(23, 45, Op::Mul),
         0,
         {"Work_0_0", "Work_0_1", "Work_0_2", "Work_1_1", "Work_1_2", "Answer_0", "Answer_1", "Answer_2",
          "Answer_3"}},
        {Q(157, 12, Op::Div),
         0,
         {"Quotient_1", "Work_0_1", "Work_0_2", "Work_1_1", "Work_1_0", "Quotient_0", "Work_2_0", "Work_2_1",
          "Remainder_0"}},
        {Q(157, 12, Op::Div),
         1,
         {"Quotient_1", "Work_0_1", "Work_0_2", "Work_1_1", "Work_1_0", "Quotient_0", "Work_2_0", "Work_2_1",
          "Remainder_0"}},
        // 84 - 80 = 4, 4 brought down beside it: the difference 0 is not written.
        {Q(84, 4, Op::Div),
         1,
         {"Quotient_1", "Work_0_1", "Work_1_0", "Quotient_0", "Work_2_0", "Remainder_0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.question.A) + OperationToString(c.question.operation) +
                     std::to_string(c.question.B) + " style " + std::to_string(c.style));
        Show(c.question, c.style);
        EXPECT_EQ(Current().WritingOrder(c.question), c.order);
        Names visited;
        for (std::size_t i = 0; i < c.order.size(); ++i) {
            visited.push_back(Marked());
            Read(c.order[i], 1);
        }
        EXPECT_EQ(visited, c.order) << "the mark moves on as each digit is read";
        EXPECT_EQ(Marked(), "") << "nothing is left to write";
    }
}

TEST_F(WriteHereTest, TheMarkFollowsTheChildAndLeavesWithTheCheck) {
    Show(Q(305, 48, Op::Add));
    Read("Answer_1", 5);  // the tens first
    EXPECT_EQ(Marked(), "Answer_2");
    Read("Answer_0", 3);
    EXPECT_EQ(Marked(), "Answer_1");
    layout->EnableDrawing(false);
    EXPECT_EQ(Marked(), "");
}

TEST_F(WriteHereTest, TheEraserTakesBackTheLastDigitsOneByOne) {
    Show(Q(23, 45, Op::Mul));
    Read("Work_0_0", 5);
    Read("Answer_3", 7);  // a stray digit in the leading box
    Read("Work_0_0", 5);  // written again: it is the last written now
    auto& answer = *Cell("Answer_3").GetComponent<WriteBox>();
    auto& work = *Cell("Work_0_0").GetComponent<NumberBox>();
    ASSERT_TRUE(layout->EraseLast());
    EXPECT_TRUE(work.numberText->text.empty());
    EXPECT_FALSE(work.numberText->GetNode().ActiveSelf());
    EXPECT_EQ(Marked(), "Work_0_0") << "the mark goes back to the emptied box";
    ASSERT_TRUE(layout->EraseLast());
    EXPECT_TRUE(answer.IsEmpty());
    EXPECT_EQ(answer.recognizeNumber, 0);
    EXPECT_EQ(Current().HasText(), false);
    EXPECT_FALSE(layout->EraseLast()) << "nothing left to take back";
    Read("Answer_0", 5);
    layout->EnableDrawing(false);
    EXPECT_FALSE(layout->EraseLast()) << "a checked answer stays as it was checked";
    EXPECT_FALSE(Cell("Answer_0").GetComponent<WriteBox>()->IsEmpty());
}

// The densest long division in a corner too small for it: markers show
// where it goes on, and the box to write next is always brought into view.
TEST_F(WriteHereTest, AFigureTooLargeShowsWhereItGoesOnAndBringsTheNextBoxIntoView) {
    Node& holder = *stage.Find("Holder");
    holder.sizeDelta = {420.0f, 380.0f};
    Frames(1);
    const Question q = Q(9981, 5, Op::Div);
    Show(q);
    Frames(2);
    const ScrollHint& hint = *stage.Find("QuestionArea")->GetComponent<ScrollHint>();
    EXPECT_TRUE(hint.MoreBeyond(ScrollHint::Right) || hint.MoreBeyond(ScrollHint::Bottom));
    EXPECT_FALSE(hint.MoreBeyond(ScrollHint::Left)) << "a division starts at its left";
    const Node& area = *layout->GetNode().Parent();
    for (const std::string& name : Current().WritingOrder(q)) {
        Read(name, 1);
        Frames(1);
        const Node* next = layout->MarkedBox();
        if (!next) break;
        const Rect rect = next->LocalRect();
        for (Vector2 corner : {rect.Min(), rect.Max()})
            EXPECT_TRUE(area.LocalRect().Contains(area.WorldToLocal(next->LocalToWorld(corner))))
                << next->name;
    }
    const std::pair<const char*, ScrollHint::Edge> markers[] = {{"HintLeft", ScrollHint::Left},
                                                                {"HintRight", ScrollHint::Right},
                                                                {"HintUp", ScrollHint::Top},
                                                                {"HintDown", ScrollHint::Bottom}};
    for (const auto& [marker, edge] : markers)
        EXPECT_EQ(stage.Find(marker)->ActiveSelf(), hint.MoreBeyond(edge)) << marker;
}

}  // namespace
}  // namespace Orvane
