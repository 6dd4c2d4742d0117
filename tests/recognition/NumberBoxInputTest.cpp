// What a child's hand does to a digit box beyond one clean stroke: a second
// finger or a palm, drawing switched off under the finger, a tap.
#include "BoxStage.h"
#include "platform/widgets/UILineRenderer.h"
#include "recognition/CanonicalDigit.h"
#include "recognition/LinePooler.h"
#include "recognition/NumberDetectionUtils.h"

#include <gtest/gtest.h>

#include <cmath>

#include <vector>

namespace Orvane {
namespace {

constexpr Vector2 CENTRE{400.0f, 400.0f};

class NumberBoxInputTest : public BoxStage {
protected:
    // Lines the box shows: its active polylines with something to draw.
    static int VisibleLines(const NumberBox& box) {
        int visible = 0;
        for (const UILineRenderer* line : box.GetNode().GetComponentsInChildren<UILineRenderer>())
            visible += line->GetNode().ActiveInHierarchy() && !line->points.empty();
        return visible;
    }
    static size_t Pooled() { return LinePooler::instance->pooledObjects.size(); }

    // A straight stroke down the box, one move a frame, left open.
    void Down(Vector2 from, int moves, int pointer = 0) {
        Send(PointerEvent::Type::Press, from, pointer);
        Frames(1);
        Continue(from, 1, moves, pointer);
    }
    void Continue(Vector2 from, int first, int last, int pointer = 0) {
        for (int i = first; i <= last; ++i) {
            Send(PointerEvent::Type::Move, from + Vector2{0.0f, -6.0f * i}, pointer);
            Frames(1);
        }
    }
    void Up(Vector2 at, int pointer = 0) {
        Send(PointerEvent::Type::Release, at, pointer);
        Frames(1);
    }
};

TEST_F(NumberBoxInputTest, SecondFingerDuringAStrokeIsIgnored) {
    const Vector2 top{400.0f, 440.0f};
    NumberBox& alone = AddNumberBox(CENTRE);
    Down(top, 12);
    Up(top + Vector2{0.0f, -72.0f});
    const std::vector<Vector3> oneFinger = alone.finalPositions;
    const int digit = alone.recognizeNumber;
    Seconds(1.0f);  // its line back in the pool
    Destroy(alone.GetNode());
    Frames(1);

    NumberBox& box = AddNumberBox(CENTRE);
    Down(top, 6);
    // A palm lands beside the stroke, moves, and stays down past its end.
    Send(PointerEvent::Type::Press, {370.0f, 380.0f}, 1);
    Frames(1);
    for (int i = 1; i <= 4; ++i) {
        Send(PointerEvent::Type::Move, {370.0f + 8.0f * i, 380.0f + 4.0f * (i % 2)}, 1);
        Frames(1);
    }
    EXPECT_EQ(VisibleLines(box), 1);
    Continue(top, 7, 12);
    Up(top + Vector2{0.0f, -72.0f});
    Send(PointerEvent::Type::Move, {420.0f, 370.0f}, 1);
    Frames(1);
    Send(PointerEvent::Type::Move, {425.0f, 360.0f}, 1);
    Frames(1);
    Up({425.0f, 360.0f}, 1);

    EXPECT_EQ(box.finalPositions, oneFinger) << "only the first finger's samples";
    EXPECT_EQ(box.recognizeNumber, digit);
    EXPECT_EQ(box.lineRenderers.size(), 1u);
    Seconds(NumberBox::CLEAR_DELAY + 0.05f);
    EXPECT_EQ(VisibleLines(box), 0) << "no line left behind";
    EXPECT_EQ(Pooled(), static_cast<size_t>(LinePooler::PREMADE));
}

TEST_F(NumberBoxInputTest, DrawingSwitchedOffDuringAStrokeGivesItsLineBack) {
    // Switched off through the operation, or by the owner setting the field.
    struct Case {
        const char* how;
        bool earlierStroke;  // a recognised stroke of the same digit came just before
    };
    const Vector2 top{400.0f, 440.0f};
    for (const Case& c : {Case{"EnableDrawing", false}, Case{"EnableDrawing", true}, Case{"field", false},
                          Case{"field", true}}) {
        SCOPED_TRACE(std::string(c.how) + (c.earlierStroke ? " after a stroke" : ""));
        NumberBox& box = AddNumberBox(CENTRE);
        int held = 0;
        if (c.earlierStroke) {
            Line({380.0f, 440.0f}, {380.0f, 360.0f});
            held = box.recognizeNumber;
            ASSERT_NE(held, 0);
            Frames(6);
        }
        Down(top, 6);
        ASSERT_EQ(VisibleLines(box), c.earlierStroke ? 2 : 1);
        if (std::string(c.how) == "EnableDrawing") {
            box.EnableDrawing(false);
        } else {
            box.drawingEnabled = false;
        }
        Continue(top, 7, 9);
        Up(top + Vector2{0.0f, -54.0f});
        EXPECT_EQ(VisibleLines(box), c.earlierStroke ? 1 : 0) << "the stroke under way is gone at once";
        EXPECT_EQ(box.recognizeNumber, held) << "and it was not read";
        EXPECT_EQ(box.numberText->GetNode().ActiveSelf(), c.earlierStroke);
        Seconds(NumberBox::CLEAR_DELAY + 0.05f);
        EXPECT_EQ(VisibleLines(box), 0);
        EXPECT_EQ(Pooled(), static_cast<size_t>(LinePooler::PREMADE)) << "every line back in the pool";
        Destroy(box.GetNode());
        Frames(1);
    }
}

TEST_F(NumberBoxInputTest, TapIsKeptAsADotOfTheDigit) {
    NumberBox& box = AddNumberBox(CENTRE);
    const Vector2 dot{410.0f, 450.0f};
    Send(PointerEvent::Type::Press, dot);
    Frames(1);
    Up(dot);
    ASSERT_EQ(box.finalPositions, (std::vector<Vector3>{{0.0f, 0.0f, 0.0f}}))
        << "moved to the digit's origin";
    ASSERT_EQ(box.lineRenderers.size(), 1u);
    EXPECT_EQ(VisibleLines(box), 1) << "the dot is drawn";
    EXPECT_EQ(box.lineRenderers[0]->points.size(), 2u);
    EXPECT_FALSE(box.numberText->GetNode().ActiveSelf()) << "one sample is no digit";

    // The next stroke joins it: the digit is read from both, at the canonical side.
    Frames(6);
    Line({400.0f, 440.0f}, {400.0f, 360.0f});
    EXPECT_EQ(box.lineRenderers.size(), 2u);
    // The two strokes span 10 x 90 px; canonical positions lie on the canonical grid.
    const auto canonical = [](double px) {
        return static_cast<float>(std::round(px * CanonicalDigit::SIDE / 90.0 / CanonicalDigit::GRID) *
                                  CanonicalDigit::GRID);
    };
    EXPECT_EQ(box.finalPositions.front(), Vector3(canonical(10.0), canonical(90.0), 0.0f))
        << "the dot unsmoothed";
    std::vector<Vector3> line;
    for (int i = 0; i <= 12; ++i) line.emplace_back(0.0f, canonical(80.0 - 80.0 * i / 12.0), 0.0f);
    EXPECT_EQ(box.finalPositions.size(), 1 + NumberDetection::Utils::SmoothStroke(line).size());
}

}  // namespace
}  // namespace Orvane
