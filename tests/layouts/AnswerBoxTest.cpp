// The answer box's marking and the scratch pad, on a running stage.
#include "layouts/DrawBox.h"
#include "layouts/TextBox.h"
#include "layouts/WriteBox.h"
#include "platform/widgets/Image.h"
#include "tests/recognition/BoxStage.h"

#include <gtest/gtest.h>

namespace Orvane {
namespace {

constexpr Vector2 CENTRE{400.0f, 400.0f};

class WriteBoxTest : public BoxStage {
protected:
    // The box is added at the centre with drawing switched on, ready for the strokes that tests
    // send there.
    WriteBox& AddWriteBox() {
        WriteBox& box = Add<WriteBox>(templates.WriteBoxTemplate(), CENTRE);
        box.EnableDrawing(true);
        return box;
    }
    // Reads the picture shown by the box's Image, which tests compare with its normal and wrong
    // sprites.
    static std::string Picture(const WriteBox& box) { return box.GetComponent<Image>()->picture; }
    // A straight stroke down the box: a digit other than 0.
    int WriteDigit() {
        // Runs straight through the centre where AddWriteBox puts the box. The lookup that follows
        // goes by node name, so a box must already be on the stage.
        Line({400.0f, 360.0f}, {400.0f, 440.0f});
        return stage.SceneRoot().FindDescendant("WriteBox")->GetComponent<WriteBox>()->recognizeNumber;
    }
};

// An untouched box keeps its recognised number at 0, so it is right when the answer is 0 and wrong
// when it is 3. The correct digit is written out only for a wrong box.
TEST_F(WriteBoxTest, UntouchedBoxCountsAsZero) {
    struct Case {
        int answer;
        bool wrong;
        std::string answerText;
    };
    for (const Case& c : {Case{0, false, ""}, Case{3, true, "3"}}) {
        WriteBox& box = AddWriteBox();
        box.UpdateAnswer(c.answer);
        EXPECT_EQ(box.wrongLine->ActiveSelf(), c.wrong) << c.answer;
        EXPECT_EQ(box.answerText->text, c.answerText);
        EXPECT_EQ(Picture(box), c.wrong ? box.wrongSprite : box.normalSprite);
        // The box is removed and a frame runs before the next case adds its own at the same place.
        Destroy(box.GetNode());
        Frames(1);
    }
}

TEST_F(WriteBoxTest, RecognisedDigitIsMarkedAgainstTheAnswer) {
    WriteBox& box = AddWriteBox();
    EXPECT_TRUE(box.IsEmpty());
    const int digit = WriteDigit();
    // An untouched box also reads 0, so only another digit proves that the stroke was recognised.
    ASSERT_NE(digit, 0);
    EXPECT_FALSE(box.IsEmpty());
    box.UpdateAnswer(digit);
    EXPECT_EQ(box.answerText->text, "");
    EXPECT_FALSE(box.wrongLine->ActiveSelf());
    // Picks a digit that is certain to be wrong and stays within 0 to 9, for example 9 becomes 0.
    // The box was just marked right, so this also shows that marking again replaces the earlier
    // result.
    box.UpdateAnswer((digit + 1) % 10);
    EXPECT_EQ(box.answerText->text, std::to_string((digit + 1) % 10));
    EXPECT_TRUE(box.wrongLine->ActiveSelf());
    EXPECT_EQ(Picture(box), box.wrongSprite);
}

// The label's text and its visibility are separate: ShowText fills in "0", but the node stays
// inactive while nothing has been drawn.
TEST_F(WriteBoxTest, ShowTextOfAnUntouchedBoxKeepsItsLabelHidden) {
    WriteBox& box = AddWriteBox();
    box.ShowText();
    EXPECT_EQ(box.numberText->text, "0");
    EXPECT_FALSE(box.numberText->GetNode().ActiveSelf());
    box.SetText("7");
    EXPECT_EQ(box.numberText->text, "7");
}

TEST_F(WriteBoxTest, ResetReturnsTheUntouchedLook) {
    WriteBox& box = AddWriteBox();
    WriteDigit();
    // Marks the box wrong first, so that the reset has a digit, an answer text, a line and a
    // sprite to undo.
    box.UpdateAnswer((box.recognizeNumber + 1) % 10);
    box.ResetBox();
    EXPECT_EQ(box.recognizeNumber, 0);
    EXPECT_TRUE(box.IsEmpty());
    EXPECT_EQ(box.answerText->text, "");
    EXPECT_FALSE(box.wrongLine->ActiveSelf());
    EXPECT_FALSE(box.numberText->GetNode().ActiveSelf());
    EXPECT_EQ(Picture(box), box.normalSprite);
}

TEST_F(WriteBoxTest, SizesItsPartsToTheBox) {
    WriteBox& box = AddWriteBox();
    box.GetNode().SetSize({60.0f, 80.0f});
    // Called after the node's size has changed, because the parts are derived from it: the answer
    // text gets half of 60 by 80, and the wrong line four fifths, 48 by 64.
    box.UpdateSize();
    EXPECT_EQ(box.answerText->GetNode().Size(), Vector2(30.0f, 40.0f));
    EXPECT_EQ(box.wrongLine->Size(), Vector2(48.0f, 64.0f));
}

TEST_F(WriteBoxTest, TextBoxShowsItsDigit) {
    TextBox& cell = Add<TextBox>(templates.TextBoxTemplate(), CENTRE);
    ASSERT_TRUE(cell.text);
    cell.text->text = "5";
    // Finds the label by its node name instead of through the cell, which shows that the cell's
    // text refers to the label inside its own node.
    EXPECT_EQ(cell.GetNode().FindDescendant("Text")->GetComponent<Text>()->text, "5");
}

class DrawBoxTest : public BoxStage {
protected:
    DrawBox& AddPad() { return Add<DrawBox>(templates.DrawBoxTemplate(), CENTRE); }
};

TEST_F(DrawBoxTest, TapDrawsNothingAndADragKeepsItsLine) {
    DrawBox& pad = AddPad();
    // Taken before the tap, because the pad may have children of its own; the tap is judged by the
    // count staying the same.
    const size_t children = pad.GetNode().ChildCount();
    Send(PointerEvent::Type::Press, {400.0f, 400.0f});
    Frames(1);
    Send(PointerEvent::Type::Release, {400.0f, 400.0f});
    Frames(1);
    EXPECT_EQ(pad.GetNode().ChildCount(), children);
    // A single step gives the smallest possible drag, so the line has just the pressed point and
    // one more.
    Line({350.0f, 350.0f}, {450.0f, 450.0f}, 1);
    ASSERT_EQ(pad.lineRenderers.size(), 1u);
    EXPECT_EQ(pad.lineRenderers[0]->points.size(), 2u) << "from the press to the one step";
    Seconds(5.0f);
    EXPECT_EQ(pad.lineRenderers.size(), 1u) << "scratch lines never fade";
}

// Finished lines are kept in lineRenderers and the one under the pointer in currentLine. Clearing
// empties the first and leaves the second, so a stroke in progress can still be completed.
TEST_F(DrawBoxTest, ClearingKeepsTheLineBeingDrawn) {
    DrawBox& pad = AddPad();
    Line({350.0f, 350.0f}, {450.0f, 350.0f});
    Line({350.0f, 400.0f}, {450.0f, 400.0f});
    // Press and move without a release, so this third line is still open when the pad is cleared.
    Send(PointerEvent::Type::Press, {350.0f, 450.0f});
    Frames(1);
    Send(PointerEvent::Type::Move, {400.0f, 450.0f});
    Frames(1);
    pad.ClearDrawing();
    Frames(1);
    EXPECT_TRUE(pad.lineRenderers.empty());
    ASSERT_TRUE(pad.currentLine);
    int lines = 0;
    // Adds 1 for each child that has a line renderer, so other children don't count. Only the open
    // line may remain after the frame above.
    for (auto& child : pad.GetNode().Children()) lines += child->GetComponent<UILineRenderer>() != nullptr;
    EXPECT_EQ(lines, 1);
    Send(PointerEvent::Type::Release, {400.0f, 450.0f});
    Frames(1);
    // The release moves the surviving line into the list of finished ones, just as if nothing had
    // been cleared.
    EXPECT_EQ(pad.lineRenderers.size(), 1u);
}

}  // namespace
}  // namespace Orvane
