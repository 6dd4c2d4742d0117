// A digit reads the same whatever size and place it is drawn at, and a dot or
// a tiny scribble reads as nothing at any box size.
#include "BoxStage.h"
#include "RealDigits.h"
#include "recognition/CanonicalDigit.h"
#include "recognition/DigitClassifier.h"
#include "recognition/PackagedPatterns.h"
#include "recognition/PatternSet.h"
#include "recognition/offline/LiveProtocol.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Orvane {
namespace {

// A screen drawing in whole eighths of a pixel, as touch positions arrive, moved by `offset`.
std::vector<TimedStroke> Drawn(const UnipenReader::Digit& digit, float size, Vector2 offset = {}) {
    std::vector<TimedStroke> screen = LiveProtocol::ToScreen(digit.strokes, size);
    for (TimedStroke& stroke : screen) {
        for (TimedPoint& p : stroke) {
            // Eighths are exact in binary floats and so are both offsets used below. Moving a
            // drawing therefore adds no rounding error, and its features can be compared for exact
            // equality.
            p.position = {std::round(p.position.x * 8.0f) / 8.0f + offset.x,
                          std::round(p.position.y * 8.0f) / 8.0f + offset.y};
        }
    }
    return screen;
}

TEST(SizeFreeReadingTest, ADrawingAt50100And200PxHasTheSameFeaturesAndDigitWhereverItIs) {
    SKIP_WITHOUT_REAL_DIGITS();
    const DigitClassifier classifier(PatternSet::Shared(std::string(ORVANE_RESOURCE_DIR) + "/Numbers"));
    int compared = 0;
    // A stride of 37 samples the whole set instead of only its beginning, while keeping the run
    // short.
    for (const UnipenReader::Digit& digit : RealDigits(37)) {
        const auto reference = LiveProtocol::DrawingFeatures(LiveProtocol::ToScreen(digit.strokes, 100.0f));
        ASSERT_TRUE(reference);
        const int digitRead = classifier.CheckNumber(reference);
        // Half and double the reference size are factors that floats scale without rounding, which
        // suits an exact comparison.
        for (float size : {50.0f, 200.0f}) {
            const auto features = LiveProtocol::DrawingFeatures(LiveProtocol::ToScreen(digit.strokes, size));
            EXPECT_EQ(features, reference)
                << "writer " << digit.writer << " sample " << digit.index << " at " << size;
            EXPECT_EQ(classifier.CheckNumber(features), digitRead);
        }
        // Touch positions moved anywhere on the screen: the place never reaches the features.
        const auto here = LiveProtocol::DrawingFeatures(Drawn(digit, 160.0f));
        // Rounding to eighths shifts points slightly, so moved drawings are compared with their
        // own unmoved copy at 160 px, not with the unrounded reference.
        for (Vector2 offset : {Vector2{300.0f, 1000.0f}, Vector2{2711.5f, 13.25f}}) {
            EXPECT_EQ(LiveProtocol::DrawingFeatures(Drawn(digit, 160.0f, offset)), here)
                << "writer " << digit.writer << " sample " << digit.index << " moved";
        }
        ++compared;
    }
    // Guards against a loop that compared next to nothing: at this stride, more than 150 digits
    // need at least 5551 recordings.
    EXPECT_GT(compared, 150);
}

TEST(SizeFreeReadingTest, TheCanonicalSideStandsForEveryDrawnSize) {
    // The drawing spans 10 in x and 30 in y, so the height is the larger side and is stretched to
    // SIDE. Its first point is also its lower-left corner and has to land on the origin.
    const CanonicalDigit::Strokes small{{{10, 10, 0}, {10, 30, 0}, {20, 40, 0}}};
    const auto points = CanonicalDigit::SmoothedPoints(small);
    ASSERT_FALSE(points.empty());
    float top = 0.0f;
    for (const Vector3& p : points) top = std::max(top, p.y);
    EXPECT_FLOAT_EQ(top, CanonicalDigit::SIDE) << "the larger side becomes the canonical side";
    EXPECT_EQ(points.front(), Vector3(0.0f, 0.0f, 0.0f)) << "the lower-left corner becomes the origin";
    // One unusable coordinate empties the whole result, even though the second point is good.
    EXPECT_TRUE(CanonicalDigit::SmoothedPoints({{{NAN, 1, 0}, {2, 2, 0}}}).empty())
        << "not a screen position";
    EXPECT_TRUE(CanonicalDigit::SmoothedPoints({{{1e9f, 1, 0}, {2, 2, 0}}}).empty());
}

// Each call adds another square box at the same spot, so a test has to destroy its box before
// asking for the next one.
class SizeFreeBoxTest : public BoxStage {
protected:
    NumberBox& BoxOfHeight(float height) {
        NumberBox& box = AddNumberBox({640.0f, 400.0f});
        box.GetNode().SetSize({height, height});
        return box;
    }
};

TEST_F(SizeFreeBoxTest, ADotOrATwoPixelScribbleIsNoDigitInABoxOfAnySize) {
    struct Case {
        const char* what;
        std::vector<std::vector<Vector2>> strokes;
    };
    // The strokes start at the position given to the box, so they reach it at every height.
    const Vector2 c{640.0f, 400.0f};
    const std::vector<Case> cases{
        {"a tap", {{c}}},
        {"a finger resting", {{c, c, c, c, c}}},
        {"a two-pixel scribble",
         {{c, c + Vector2{2, 1}, c + Vector2{0, 2}, c + Vector2{2, 2}, c + Vector2{1, 0}}}},
        {"two taps", {{c}, {c + Vector2{1, 2}}}},
    };
    for (float height : {50.0f, 100.0f, 200.0f}) {
        for (const Case& k : cases) {
            NumberBox& box = BoxOfHeight(height);
            // A value set beforehand shows that an unreadable drawing leaves the old digit alone
            // and does not clear it.
            box.recognizeNumber = 4;
            int notices = 0;
            // The counter is captured by reference and lives for one iteration, so the box is
            // destroyed before that iteration ends.
            box.onTextChanged = [&] { ++notices; };
            for (const auto& stroke : k.strokes) Stroke(stroke);
            EXPECT_FALSE(box.currentData) << k.what << " in a box of " << height;
            EXPECT_EQ(notices, 0) << k.what << " in a box of " << height;
            EXPECT_EQ(box.recognizeNumber, 4);
            Destroy(box.GetNode());
            Frames(1);
        }
    }
}

TEST_F(SizeFreeBoxTest, ARealDigitReadsTheSameInBoxesOf50100And200Px) {
    SKIP_WITHOUT_REAL_DIGITS();
    for (const UnipenReader::Digit& digit : RealDigits(500)) {
        std::optional<NumberData> first;
        for (float height : {50.0f, 100.0f, 200.0f}) {
            NumberBox& box = BoxOfHeight(height);
            // The drawing's larger side is 0.7 of the height, so starting 0.35 before the middle
            // centres that side. At height 100 it runs from 605 to 675 in x, or from 365 to 435 in
            // y.
            const Vector2 corner{640.0f - 0.35f * height, 400.0f - 0.35f * height};
            for (const TimedStroke& stroke : LiveProtocol::ToScreen(digit.strokes, 0.7f * height)) {
                std::vector<Vector2> world;
                for (const TimedPoint& p : stroke) world.push_back(corner + p.position);
                Stroke(world);
            }
            ASSERT_TRUE(box.currentData)
                << "writer " << digit.writer << " sample " << digit.index << " in " << height;
            // Keeps the data from the 50 px box; the digits of the larger boxes are checked
            // against what the classifier reads from it.
            if (!first) first = box.currentData;
            // Screen positions pass through whole-pixel events, so only the digit is compared across sizes.
            EXPECT_EQ(box.recognizeNumber, DigitClassifier(PackagedPatterns::Shared()).CheckNumber(first));
            Destroy(box.GetNode());
            // Waits slightly longer than CLEAR_DELAY so that nothing timed by it is still pending
            // when the next box takes strokes.
            Seconds(NumberBox::CLEAR_DELAY + 0.1f);
        }
    }
}

}  // namespace
}  // namespace Orvane
