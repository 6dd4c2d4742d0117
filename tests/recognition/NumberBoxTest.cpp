// The digit box's contracts, driven by pointer events on a running stage with
// the packaged patterns and the manual clock.
#include "BoxStage.h"
#include "RealDigits.h"
#include "platform/scene/TweenPath.h"
#include "platform/widgets/UILineRenderer.h"
#include "recognition/DigitClassifier.h"
#include "recognition/DigitReader.h"
#include "recognition/LinePooler.h"
#include "recognition/MoveOffset.h"
#include "recognition/NumberDetectionUtils.h"
#include "recognition/PackagedPatterns.h"
#include "recognition/SecondOpinion.h"
#include "recognition/offline/LiveProtocol.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace Orvane {
namespace {

constexpr Vector2 BOX_CENTRE{400.0f, 400.0f};
// Twice the 40 px by which WorldStrokes shifts the lower-left corner, so a digit that spans this
// much is centred on the box.
constexpr float DIGIT_SIZE = 80.0f;

// A real digit drawn into the box: scaled to DIGIT_SIZE, 60 samples a second,
// its lower-left corner 40 px left of and below the box's centre, every
// coordinate on a 1/8 px grid so that the y flip of the input is exact.
std::vector<std::vector<Vector2>> WorldStrokes(const UnipenReader::Digit& digit) {
    // The times are dropped here, because the samples already come at an even rate and their order
    // is enough to replay them.
    std::vector<std::vector<Vector2>> world;
    for (const TimedStroke& stroke : LiveProtocol::ToScreen(digit.strokes, DIGIT_SIZE)) {
        auto& out = world.emplace_back();
        for (const TimedPoint& p : stroke) {
            const Vector2 at = BOX_CENTRE + p.position - Vector2{40.0f, 40.0f};
            // For example, 400.07 becomes 3200.56, is rounded to 3201 and gives 400.125. Eighths
            // are exact in a float of this size, so the positions computed here and those the box
            // receives can be compared for equality.
            out.push_back({std::round(at.x * 8.0f) / 8.0f, std::round(at.y * 8.0f) / 8.0f});
        }
    }
    return world;
}

// What a box reads for these strokes (the template matcher and the second
// opinion), through the evaluation's pipeline.
int Expected(const std::vector<std::vector<Vector2>>& strokes, float pixelRatio = 1.0f) {
    std::vector<TimedStroke> screen;
    for (const auto& stroke : strokes) {
        auto& out = screen.emplace_back();
        // Turns points into device pixels, as on a screen with that pixel ratio. The time of every
        // sample is left at 0.
        for (Vector2 p : stroke) out.push_back({p * pixelRatio, 0.0f});
    }
    const DigitClassifier classifier(PackagedPatterns::Shared());
    // The candidate count is the number of patterns, so the first pass drops none of them. The
    // result is -1 when the drawing reads as no digit.
    const DigitReader reader(classifier, static_cast<int>(classifier.NumberDatas().size()),
                             SecondOpinion::Packaged());
    return reader.Read(LiveProtocol::DrawingFeatures(screen), LiveProtocol::Points(screen)).digit;
}

// The first real digit of two strokes whose second stroke alone reads
// differently from the whole digit.
UnipenReader::Digit TwoStrokeDigit() {
    // The caller tells joined strokes from separate ones by the digit read, so both conditions are
    // needed: the whole must read as its label, and the second stroke alone must not.
    for (const UnipenReader::Digit& digit : RealDigits(7)) {
        if (digit.strokes.size() != 2) continue;
        const auto strokes = WorldStrokes(digit);
        if (Expected(strokes) == digit.label && Expected({strokes[1]}) != digit.label) return digit;
    }
    ADD_FAILURE() << "no two-stroke digit found";
    return {};
}

class NumberBoxTest : public BoxStage {};

// Zero stands for "nothing recognised" in recognizeNumber, so the hidden label is what tells this
// state from a written 0.
TEST_F(NumberBoxTest, StartsDisabledWithNothingRecognised) {
    NumberBox& box = AddNumberBox(BOX_CENTRE, false);
    EXPECT_FALSE(box.drawingEnabled);
    EXPECT_EQ(box.recognizeNumber, 0);
    EXPECT_FALSE(box.numberText->GetNode().ActiveSelf());
    // Counted from the folder itself, not from a fixed number: a pattern file that fails to load
    // shows up as a difference, and adding patterns needs no change here.
    size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(ORVANE_RESOURCE_DIR "/Numbers"))
        files += entry.path().extension() == ".json";
    EXPECT_EQ(box.NumberDatas().size(), files);
    EXPECT_EQ(stage.TargetFrameRate(), NumberBox::FRAME_RATE);
}

TEST_F(NumberBoxTest, StrokesCloserThanTheClearDelayMakeOneDigit) {
    SKIP_WITHOUT_REAL_DIGITS();
    const UnipenReader::Digit digit = TwoStrokeDigit();
    const auto strokes = WorldStrokes(digit);
    struct Case {
        float gap;
        int expected;
        size_t lines;
    };
    // The gaps lie on either side of the clear delay. At 0.6 s both strokes are held and read
    // together, with two lines; at 0.8 s the first has been cleared, so the second is read alone,
    // with one line.
    for (const Case& c : {Case{0.6f, Expected(strokes), 2u}, Case{0.8f, Expected({strokes[1]}), 1u}}) {
        NumberBox& box = AddNumberBox(BOX_CENTRE);
        Stroke(strokes[0]);
        Seconds(c.gap);
        Stroke(strokes[1]);
        EXPECT_EQ(box.recognizeNumber, c.expected) << "gap " << c.gap;
        EXPECT_EQ(box.numberText->text, std::to_string(c.expected));
        EXPECT_EQ(box.lineRenderers.size(), c.lines) << "gap " << c.gap;
        // Clearing drops the lines and the positions but not the answer: numberText stays visible.
        Seconds(NumberBox::CLEAR_DELAY + 0.05f);
        EXPECT_TRUE(box.lineRenderers.empty());
        EXPECT_TRUE(box.finalPositions.empty());
        EXPECT_TRUE(box.numberText->GetNode().ActiveSelf()) << "the digit stays after the lines go";
        // Both cases draw at the same place, so the old box has to go before the next one is added
        // there, or it could take part in the next strokes.
        Destroy(box.GetNode());
        Frames(1);
    }
}

// A dense zigzag: every row is crossed far more often than by any pattern.
std::vector<Vector2> Zigzag() {
    std::vector<Vector2> zigzag;
    // x alternates between 360 and 440 while y rises by 2 px a sample from 360 to 440, which gives
    // 41 samples and 40 crossings of the full width.
    for (int i = 0; i <= 40; ++i) zigzag.push_back({360.0f + (i % 2) * 80.0f, 360.0f + i * 2.0f});
    return zigzag;
}

TEST_F(NumberBoxTest, UnrecognisedDrawingShowsWhatTheBoxStillHolds) {
    // Guards the test's own premise: if new patterns made the zigzag read as a digit, the checks
    // below would mean nothing.
    ASSERT_EQ(Expected({Zigzag()}), -1);
    // What the box shows is what a check reads: the earlier digit, or nothing (0).
    for (const bool written : {true, false}) {
        NumberBox& box = AddNumberBox(BOX_CENTRE);
        if (written) Line({400.0f, 360.0f}, {400.0f, 440.0f});
        const int held = box.recognizeNumber;
        ASSERT_EQ(held != 0, written) << "a straight down stroke should read as a digit other than 0";
        // Longer than the clear delay, so the zigzag starts a new drawing and is not joined to the
        // earlier stroke.
        Seconds(1.0f);
        int notices = 0;
        // Set only after the first stroke, whose own change of text must not be counted. The
        // callback refers to a local of this pass, which is why the box is destroyed before the
        // pass ends.
        box.onTextChanged = [&] { ++notices; };
        Stroke(Zigzag());
        EXPECT_EQ(box.numberText->GetNode().ActiveSelf(), written);
        EXPECT_EQ(box.numberText->text, written ? std::to_string(held) : "");
        // The classifier's -1 never gets this far: an unread drawing leaves the earlier digit, or
        // 0, in place and raises no notice.
        EXPECT_EQ(box.recognizeNumber, held);
        EXPECT_EQ(notices, 0);
        Destroy(box.GetNode());
        Frames(1);
    }
}

TEST_F(NumberBoxTest, OneSampleStrokeIsKeptUnsmoothedAndReadsAsNothing) {
    NumberBox& box = AddNumberBox(BOX_CENTRE);
    // The handlers are called directly, with the same position for start and end and no move
    // between them, so the stroke has exactly one sample.
    PointerEventData at{0, {410.0f, 420.0f}, {410.0f, 420.0f}, {}};
    box.HandleDragStart(at);
    box.HandleDragEnd(at);
    ASSERT_EQ(box.finalPositions.size(), 1u);
    // A single point has no extent to scale by, so the only step left is moving it to the origin.
    EXPECT_EQ(box.finalPositions[0], Vector3(0.0f, 0.0f, 0.0f)) << "moved to the digit's origin, not scaled";
    // No features are computed from one sample, so there is nothing to classify and the number
    // stays 0.
    EXPECT_FALSE(box.currentData.has_value());
    EXPECT_EQ(box.recognizeNumber, 0);
    EXPECT_FALSE(box.numberText->GetNode().ActiveSelf());
}

TEST_F(NumberBoxTest, DisabledBoxDrawsNothingButStillAnimates) {
    NumberBox& box = AddNumberBox(BOX_CENTRE, false);
    // A line in use becomes a child of its box, so an unchanged child count shows that none was
    // taken from the pool.
    const size_t children = box.GetNode().ChildCount();
    Send(PointerEvent::Type::Press, {400.0f, 380.0f});
    Frames(1);
    for (int i = 1; i <= 8; ++i) {
        Send(PointerEvent::Type::Move, {400.0f, 380.0f + 5.0f * i});
        Frames(1);
    }
    // The eight frames of moves give the press animation time to finish, so the scale has reached
    // its end value.
    EXPECT_FLOAT_EQ(box.GetNode().localScale.x, NumberBox::PRESS_SCALE);
    Send(PointerEvent::Type::Release, {400.0f, 420.0f});
    Frames(1);
    EXPECT_EQ(box.GetNode().ChildCount(), children);
    EXPECT_TRUE(box.positions.empty());
    EXPECT_TRUE(box.lineRenderers.empty());
    // The box holds its enlarged size for RELEASE_DELAY and then shrinks for RELEASE_SECONDS. The
    // first wait stops 0.05 s short of the delay; the second makes up for that and adds 0.02 s of
    // slack for whole frames.
    Seconds(NumberBox::RELEASE_DELAY - 0.05f);
    EXPECT_FLOAT_EQ(box.GetNode().localScale.x, NumberBox::PRESS_SCALE) << "still enlarged before 0.3 s";
    Seconds(0.05f + NumberBox::RELEASE_SECONDS + 0.02f);
    EXPECT_FLOAT_EQ(box.GetNode().localScale.x, 1.0f);
}

TEST_F(NumberBoxTest, PressRaisesTheBoxAboveItsNeighbours) {
    NumberBox& left = AddNumberBox({300.0f, 400.0f});
    AddNumberBox({500.0f, 400.0f});
    Send(PointerEvent::Type::Press, {300.0f, 400.0f});
    Frames(3);
    // The last sibling is drawn on top. The left box was added before the right one, so it can be
    // last only if the press moved it.
    EXPECT_EQ(left.GetNode().SiblingIndex(), static_cast<int>(stage.SceneRoot().ChildCount()) - 1);
    Frames(4);
    EXPECT_FLOAT_EQ(left.GetNode().localScale.y, NumberBox::PRESS_SCALE);
}

TEST_F(NumberBoxTest, BoxesShareThePooledLines) {
    LinePooler& pool = *LinePooler::instance;
    // The counts below rest on a full pool at the start, with no line lent to a box.
    ASSERT_EQ(pool.pooledObjects.size(), static_cast<size_t>(LinePooler::PREMADE));
    NumberBox& first = AddNumberBox({300.0f, 400.0f});
    NumberBox& second = AddNumberBox({500.0f, 400.0f});
    // Four quick strokes: the pool's three, then a fresh line.
    for (int i = 0; i < 4; ++i) Line({280.0f + 10.0f * i, 370.0f}, {280.0f + 10.0f * i, 430.0f}, 4);
    ASSERT_EQ(first.lineRenderers.size(), 4u);
    EXPECT_TRUE(pool.pooledObjects.empty());
    // The address stays valid after the line is given back, since the pool keeps the node instead
    // of destroying it. That lets the test recognise the same line in the second box.
    const Node* lastLine = &first.lineRenderers.back()->GetNode();
    Seconds(NumberBox::CLEAR_DELAY + 0.05f);
    EXPECT_EQ(pool.pooledObjects.size(), 4u) << "the pool keeps what it got back";
    // Lines are given back in drawing order, so the last one drawn ends up at the back, where the
    // next taker finds it.
    EXPECT_EQ(pool.pooledObjects.back().Get(), lastLine);
    Line({500.0f, 370.0f}, {500.0f, 430.0f}, 4);
    ASSERT_EQ(second.lineRenderers.size(), 1u);
    EXPECT_EQ(&second.lineRenderers[0]->GetNode(), lastLine) << "last in, first out";
    // Taking a line also moves it under its new box, so it follows the frame and scale of that
    // box.
    EXPECT_EQ(lastLine->Parent(), &second.GetNode());
    EXPECT_EQ(pool.pooledObjects.size(), 3u);
}

TEST_F(NumberBoxTest, LineShowsTheRawSamplesInTheBoxFrame) {
    NumberBox& box = AddNumberBox(BOX_CENTRE);
    const Node& node = box.GetNode();
    // Taken before the press, while the box still has its normal scale. Computed later, it would
    // use the enlarged scale and no longer match the first point.
    const Vector2 pressed = node.WorldToLocal({400.0f, 380.0f});
    Send(PointerEvent::Type::Press, {400.0f, 380.0f});
    Frames(1);
    Send(PointerEvent::Type::Move, {403.0f, 390.0f});
    ASSERT_TRUE(box.currentLine);
    // Each sample in the box's frame as it was then: the press enlarges the box from the next frame.
    EXPECT_GT(node.localScale.x, 1.0f);
    // No frame runs between the move and this check, so the scale used here is the one the box
    // used for the second sample.
    EXPECT_EQ(box.currentLine->points, (std::vector<Vector2>{pressed, node.WorldToLocal({403.0f, 390.0f})}));
    EXPECT_EQ(box.positions.size(), 2u);
    Send(PointerEvent::Type::Release, {403.0f, 390.0f});
    Frames(1);
}

// A listener called for the new text still sees the old number: if the stroke reads as 1, the
// entry is "1/0". Code that needs the new digit inside onTextChanged must take it from the text.
TEST_F(NumberBoxTest, TextChangesBeforeTheRecognisedDigit) {
    NumberBox& box = AddNumberBox(BOX_CENTRE);
    std::vector<std::string> seen;
    box.onTextChanged = [&] {
        seen.push_back(box.numberText->text + "/" + std::to_string(box.recognizeNumber));
    };
    Line({400.0f, 360.0f}, {400.0f, 440.0f});
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], std::to_string(box.recognizeNumber) + "/0");
}

// Tweened colours pick up rounding errors, hence the tolerance. Alpha is not compared.
void ExpectNear(Color actual, Color expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-5f);
    EXPECT_NEAR(actual.g, expected.g, 1e-5f);
    EXPECT_NEAR(actual.b, expected.b, 1e-5f);
}

TEST_F(NumberBoxTest, DigitColourRunsFirstSecondLast) {
    NumberBox& box = AddNumberBox(BOX_CENTRE);
    Send(PointerEvent::Type::Press, {400.0f, 360.0f});
    for (int i = 1; i <= 8; ++i) {
        Frames(1);
        Send(PointerEvent::Type::Move, {400.0f, 360.0f + 10.0f * i});
    }
    Send(PointerEvent::Type::Release, {400.0f, 440.0f});
    ASSERT_TRUE(box.numberText->GetNode().ActiveSelf());
    // No frame has run since the release, so the colour animation has not moved yet and the first
    // colour can be compared exactly.
    EXPECT_EQ(box.numberText->color, box.firstTextColor);
    Seconds(0.25f);
    const Color halfway = box.numberText->color;
    EXPECT_NE(halfway, box.firstTextColor);
    EXPECT_NE(halfway, box.secondTextColor);
    // Together with the 0.25 s before, this makes 0.3 s, the moment the first change of colour
    // ends and the one towards the last colour begins.
    Seconds(0.05f);
    ExpectNear(box.numberText->color, box.secondTextColor);
    Seconds(NumberBox::LAST_COLOR_SECONDS + 0.02f);
    ExpectNear(box.numberText->color, box.lastTextColor);
}

class NumberBoxOnPhoneTest : public BoxStage {
protected:
    // Three device pixels to a point; strokes are still given in points.
    NumberBoxOnPhoneTest() : BoxStage(3.0f) {}
};

TEST_F(NumberBoxOnPhoneTest, ReadsTheSameFeaturesAsAtOneDevicePixelPerPoint) {
    SKIP_WITHOUT_REAL_DIGITS();
    NumberBox& box = AddNumberBox(BOX_CENTRE);
    const auto strokes = WorldStrokes(RealDigits(1).front());
    for (const auto& stroke : strokes) Stroke(stroke);
    // The expected digit is read from strokes scaled by 3, since the box works on device pixels
    // here.
    EXPECT_EQ(box.recognizeNumber, Expected(strokes, 3.0f));
    std::vector<TimedStroke> unscaled;
    for (const auto& stroke : strokes) {
        auto& out = unscaled.emplace_back();
        for (Vector2 p : stroke) out.push_back({p, 0.0f});
    }
    // The features are the same for the unscaled strokes because they do not depend on the
    // drawing's size. An empty currentData would fail too, as it equals no set of features.
    EXPECT_EQ(box.currentData, LiveProtocol::DrawingFeatures(unscaled))
        << "three device pixels a point change nothing";
}

}  // namespace
}  // namespace Orvane

namespace Orvane {
namespace {

TEST_F(NumberBoxTest, MoveOffsetShiftsTheObjectAndItsPath) {
    Node& node = stage.SceneRoot().CreateChild("Path");
    TweenPath& path = node.AddComponent<TweenPath>();
    path.waypoints = {{10.0f, 20.0f, 0.0f}, {30.0f, 40.0f, 5.0f}};
    MoveOffset& mover = node.AddComponent<MoveOffset>();
    // The z part matters for the path only: the waypoints go from z 0 and 5 to 1 and 6, while the
    // position of the node is compared in x and y.
    mover.offset = {5.0f, -10.0f, 1.0f};
    Frames(1);
    const Vector2 before = node.WorldPosition();
    mover.Move();
    EXPECT_EQ(node.WorldPosition(), before + Vector2(5.0f, -10.0f));
    EXPECT_EQ(path.waypoints, (std::vector<Vector3>{{15.0f, 10.0f, 1.0f}, {35.0f, 30.0f, 6.0f}}));
}

}  // namespace
}  // namespace Orvane

namespace Orvane {
namespace {

// The press comes while drawing is off, so it starts no stroke. Switching drawing on before the
// release must not make that release finish a stroke, or the box would handle a line it no longer
// holds.
TEST_F(NumberBoxTest, DragEndWithoutAStrokeOfItsOwnChangesNothing) {
    NumberBox& box = AddNumberBox(BOX_CENTRE);
    Line({400.0f, 360.0f}, {400.0f, 440.0f});
    Seconds(NumberBox::CLEAR_DELAY + 0.05f);  // the line went back to the pool
    const size_t pooled = LinePooler::instance->pooledObjects.size();
    const std::vector<Vector3> before = box.finalPositions;
    box.EnableDrawing(false);
    Send(PointerEvent::Type::Press, {400.0f, 380.0f});
    Frames(1);
    Send(PointerEvent::Type::Move, {400.0f, 390.0f});
    Frames(1);
    box.EnableDrawing(true);  // switched on while the finger is down
    Send(PointerEvent::Type::Release, {400.0f, 390.0f});
    Frames(1);
    EXPECT_TRUE(box.lineRenderers.empty());
    EXPECT_EQ(box.finalPositions, before);
    // Lines go back to the pool after the clear delay, so a second return would only show once
    // that time has passed again.
    Seconds(NumberBox::CLEAR_DELAY + 0.05f);
    EXPECT_EQ(LinePooler::instance->pooledObjects.size(), pooled) << "no line returned twice";
}

}  // namespace
}  // namespace Orvane
