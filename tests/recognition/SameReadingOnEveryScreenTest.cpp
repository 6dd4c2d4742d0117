// One drawing reads as the same digit on a phone, a tablet and a window: a
// stroke file placed into answer boxes of each screen's size and pixel ratio
// the way the automation runner places it, and the samples taken as a box
// records them (device pixels), read as the same digit everywhere, from
// features that differ only where a touch position's float rounding straddles
// the canonical grid (without the grid a third of them differed).
#include "RealDigits.h"
#include "automation/AutomationRunner.h"
#include "recognition/CanonicalDigit.h"
#include "recognition/DigitClassifier.h"
#include "recognition/PatternSet.h"
#include "recognition/offline/LiveProtocol.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace Orvane {
namespace {

struct Screen {
    const char* name;
    Vector2 size;      // logical pixels
    float pixelRatio;  // device pixels per logical pixel
    Rect box;          // an answer box, canvas pixels (y down)
};

// Phone 390x844 @3, tablet 1280x800 @2, a 1280x800 window @1, with answer boxes
// of the sizes and at the places those screens give them.
const Screen SCREENS[] = {
    {"phone", {390.0f, 844.0f}, 3.0f, {187.3f, 402.6f, 47.5f, 61.75f}},
    {"tablet", {1280.0f, 800.0f}, 2.0f, {611.25f, 355.5f, 70.0f, 91.0f}},
    {"window", {1280.0f, 800.0f}, 1.0f, {498.4f, 290.0f, 58.0f, 75.4f}},
};

// The recording as a stroke file holds it (screen pixels, y up).
AutomationRunner::Strokes StrokeFile(const UnipenReader::Digit& digit) {
    AutomationRunner::Strokes file;
    for (const TimedStroke& stroke : LiveProtocol::ToScreen(digit.strokes, 200.0f)) {
        auto& out = file.emplace_back();
        for (const TimedPoint& p : stroke) out.push_back({p.position, p.t});
    }
    return file;
}

// The samples a box on `screen` records when the runner strokes `file` into it.
CanonicalDigit::Strokes Recorded(AutomationRunner::Strokes file, const Screen& screen) {
    for (auto& stroke : file)
        for (auto& sample : stroke) sample.position.y = screen.size.y - sample.position.y;
    CanonicalDigit::Strokes device;
    for (const auto& stroke : AutomationRunner::FitInto(std::move(file), screen.box)) {
        auto& out = device.emplace_back();
        for (const auto& sample : stroke) {
            const Vector2 world{sample.position.x, screen.size.y - sample.position.y};
            out.emplace_back(world.x * screen.pixelRatio, world.y * screen.pixelRatio, 0.0f);
        }
    }
    return device;
}

TEST(SameReadingOnEveryScreenTest, EveryRealDrawingReadsTheSameOnPhoneTabletAndWindow) {
    SKIP_WITHOUT_REAL_DIGITS();
    const DigitClassifier classifier(PatternSet::Shared(std::string(ORVANE_RESOURCE_DIR) + "/Numbers"));
    int compared = 0;
    int featuresDiffer = 0;
    int digitsDiffer = 0;
    for (const UnipenReader::Digit& digit : AllRealDigits()) {
        const AutomationRunner::Strokes file = StrokeFile(digit);
        const auto reference = CanonicalDigit::Features(Recorded(file, SCREENS[0]), 0.0f);
        ASSERT_TRUE(reference) << "writer " << digit.writer << " sample " << digit.index;
        const int read = classifier.CheckNumber(reference);
        for (const Screen& screen : {SCREENS[1], SCREENS[2]}) {
            const auto features = CanonicalDigit::Features(Recorded(file, screen), 0.0f);
            featuresDiffer += features != reference;
            digitsDiffer += classifier.CheckNumber(features) != read;
            EXPECT_EQ(classifier.CheckNumber(features), read)
                << "writer " << digit.writer << " sample " << digit.index << " on " << screen.name
                << " and phone";
        }
        ++compared;
    }
    std::printf("%d drawings on three screens: features differ %d times, digits %d times\n", compared,
                featuresDiffer, digitsDiffer);
    EXPECT_GT(compared, 7000);
    EXPECT_LT(featuresDiffer, compared / 50);
}

}  // namespace
}  // namespace Orvane
