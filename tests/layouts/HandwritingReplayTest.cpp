// Real handwriting through the real answer box: digits of writers whose
// digits were never used to pick the patterns are replayed as finger drags on
// the headless runtime, and the box must read each exactly as the evaluation
// pipeline reads the same samples. The box reads with a pattern set chosen
// without those writers (tests/data/patterns-holdout-a/Numbers), installed as the
// packaged resources, since the shipped set was chosen on every writer.
#include "app/lesson/BoxTemplates.h"
#include "layouts/WriteBox.h"
#include "platform/headless/HeadlessRuntime.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/Stage.h"
#include "platform/services/FileResourceReader.h"
#include "platform/services/ScopedServices.h"
#include "recognition/DigitClassifier.h"
#include "recognition/PackagedPatterns.h"
#include "recognition/offline/LiveProtocol.h"
#include "recognition/offline/UnipenReader.h"
#include "tests/recognition/FingerDrags.h"
#include "tests/recognition/RealDigits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

namespace Orvane {
namespace {

// Writers kept out of the selection of the test's pattern set (fold A of docs/recognizer.md).
const std::set<int> HELD_OUT{5, 10, 15, 20, 25, 30};
constexpr size_t STRIDE = 8;               // every 8th digit of those writers
constexpr Vector2 CANVAS{240.0f, 240.0f};  // logical pixels
constexpr float PIXEL_RATIO = 2.0f;
constexpr float DIGIT_PIXELS = 160.0f;  // device pixels: 80 logical, a tablet's answer digit

std::vector<UnipenReader::Digit> HeldOutDigits() {
    std::vector<UnipenReader::Digit> picked;
    size_t seen = 0;
    for (const UnipenReader::Digit& digit : AllRealDigits()) {
        if (HELD_OUT.contains(digit.writer) && seen++ % STRIDE == 0) picked.push_back(digit);
    }
    return picked;
}

// The digit's screen strokes moved into the box, in logical canvas pixels (y
// down) on a 1/8 px grid, so the runtime's conversions back to device pixels are exact.
std::vector<std::vector<Vector2>> CanvasStrokes(const std::vector<TimedStroke>& screen) {
    std::vector<std::vector<Vector2>> canvas;
    for (const TimedStroke& stroke : screen) {
        auto& out = canvas.emplace_back();
        for (const TimedPoint& p : stroke) {
            const Vector2 logical =
                p.position * (1.0f / PIXEL_RATIO) + (CANVAS * 0.5f - Vector2{40.0f, 40.0f});
            out.push_back(
                {std::round(logical.x * 8.0f) / 8.0f, CANVAS.y - std::round(logical.y * 8.0f) / 8.0f});
        }
    }
    return canvas;
}

// The same samples as the box receives them, in device pixels with y up.
std::vector<TimedStroke> Delivered(const std::vector<std::vector<Vector2>>& canvas) {
    std::vector<TimedStroke> screen;
    for (const auto& stroke : canvas) {
        auto& out = screen.emplace_back();
        for (Vector2 p : stroke) out.push_back({Vector2{p.x, CANVAS.y - p.y} * PIXEL_RATIO, 0.0f});
    }
    return screen;
}

class HandwritingReplayTest : public ::testing::Test {
protected:
    HandwritingReplayTest() {
        stage.AddScene([this](Node& root) {
            templates.AddLinePooler(root);
            Node& node = Instantiate(templates.WriteBoxTemplate(), root);
            node.sizeDelta = {120.0f, 120.0f};
        });
        stage.LoadScene(0);
        runtime.Attach(stage);
        runtime.RunFrame();
        box = stage.SceneRoot().FindDescendant("WriteBox")->GetComponent<WriteBox>();
        box->EnableDrawing(true);
    }

    void Draw(const std::vector<std::vector<Vector2>>& strokes) {
        DragStrokes(runtime, strokes);
        runtime.RunSeconds(0.75f);  // the box clears: the next digit starts afresh
    }

    FileResourceReader resources{ORVANE_SOURCE_DIR "/tests/data/patterns-holdout-a"};
    ScopedServices services{{.resources = &resources}};
    BoxTemplates templates;
    HeadlessRuntime runtime{{CANVAS, PIXEL_RATIO, ORVANE_RESOURCE_DIR}};
    Stage stage;
    WriteBox* box = nullptr;
};

TEST_F(HandwritingReplayTest, BoxReadsHeldOutWritersAsTheEvaluationDoes) {
    SKIP_WITHOUT_REAL_DIGITS();
    const DigitClassifier classifier(PackagedPatterns::Shared());
    const std::vector<UnipenReader::Digit> digits = HeldOutDigits();
    ASSERT_GE(digits.size(), 150u);
    int right = 0, sameAsUnmoved = 0;
    for (const UnipenReader::Digit& digit : digits) {
        const std::vector<TimedStroke> screen = LiveProtocol::ToScreen(digit.strokes, DIGIT_PIXELS);
        const auto canvas = CanvasStrokes(screen);
        const auto features = LiveProtocol::DrawingFeatures(Delivered(canvas));
        const int expected = classifier.CheckNumber(features);
        Draw(canvas);
        // A drawing read as no digit hides the label and leaves the last digit.
        const int read = box->numberText->GetNode().ActiveSelf() ? box->recognizeNumber : -1;
        const std::string name =
            "writer " + std::to_string(digit.writer) + " sample " + std::to_string(digit.index);
        EXPECT_EQ(box->currentData, features) << name;
        EXPECT_EQ(read, expected) << name;
        right += expected == digit.label;
        sameAsUnmoved += expected == classifier.CheckNumber(LiveProtocol::DrawingFeatures(screen));
    }
    std::printf("replayed %zu held-out digits at %g device px: %d read right, %d as on the unmoved samples\n",
                digits.size(), DIGIT_PIXELS, right, sameAsUnmoved);
    // Moving a digit into the box and through the runtime's y flip changes its
    // samples in the last bits, which can tip a close reading; the box itself
    // must add nothing of its own, which the checks above hold digit by digit.
    EXPECT_GE(right, static_cast<int>(digits.size() * 0.9));
}

}  // namespace
}  // namespace Orvane
