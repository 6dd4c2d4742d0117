/*
 * Tests the path from raw pen samples to a stored pattern: UnipenReader and StrokeFile turn text
 * into timed strokes, LiveProtocol resamples and scales them and computes features, and
 * PatternRecorder names and packs the result. Failing input is checked through the error text each
 * parser fills in, which has to tell where the fault lies.
 */
#include "recognition/StrokeFile.h"
#include "recognition/offline/LiveProtocol.h"
#include "recognition/offline/PatternRecorder.h"
#include "recognition/offline/UnipenReader.h"

#include <gtest/gtest.h>

namespace Orvane {
namespace {

// Stamps the points 0.01 s apart, the 100 samples per second of the tablet, so six points starting
// at 2 s end at 2.05 s.
TimedStroke Stroke(std::vector<Vector2> points, float start = 0.0f) {
    TimedStroke stroke;
    for (size_t i = 0; i < points.size(); ++i)
        stroke.push_back({points[i], start + 0.01f * static_cast<float>(i)});
    return stroke;
}

TEST(LiveProtocolTest, ResamplesHundredToSixtyPerSecond) {
    const struct {
        int samples;
        size_t expected;
        bool lastAppended;
    } cases[] = {
        {1, 1, false},  // one sample: only k = 0
        {4, 3, true},   // k = 0, 1 at 0 and 1/60 s, then the last at 0.03 s
        {6, 4, false},  // k = 3 lands exactly on sample 5
        {11, 7, false}, {12, 8, true},
    };
    // The stroke starts at 2 s to show that the 1/60 s steps count from its own first sample.
    // Twelve samples end at 0.11 s: k = 0 to 6 reach 0.1 s, and the true last sample is appended
    // as the eighth. With eleven, k = 6 already lands on the end.
    for (const auto& c : cases) {
        std::vector<Vector2> points;
        for (int i = 0; i < c.samples; ++i) points.emplace_back(static_cast<float>(3 * i), 0.0f);
        const TimedStroke screen = LiveProtocol::Resample(Stroke(points, 2.0f));
        ASSERT_EQ(screen.size(), c.expected) << c.samples;
        EXPECT_EQ(screen.back().position, points.back()) << c.samples;
        EXPECT_FLOAT_EQ(screen.back().t, 2.0f + static_cast<float>(c.samples - 1) / 100.0f) << c.samples;
        EXPECT_FLOAT_EQ(screen.front().t, 2.0f);
        if (c.expected > 1 && !c.lastAppended) {
            EXPECT_FLOAT_EQ(screen[1].t, 2.0f + 1.0f / 60.0f);
        }
    }
    // Sample k = 1 lies two thirds of the way from tablet sample 1 to 2.
    const TimedStroke screen = LiveProtocol::Resample(Stroke({{0, 0}, {30, 0}, {60, 90}, {90, 0}}));
    // x is 30 + 2/3 * 30 = 50 and y is 2/3 * 90 = 60.
    EXPECT_FLOAT_EQ(screen[1].position.x, 50.0f);
    EXPECT_FLOAT_EQ(screen[1].position.y, 60.0f);
    EXPECT_TRUE(LiveProtocol::Resample({}).empty());
}

TEST(LiveProtocolTest, ScalesTheLargerSideToTheSize) {
    // Both strokes share one bounding box, 50 wide and 200 high from (100, 100). The height
    // becomes 80, a factor of 0.4, so (120, 200) maps to (20 * 0.4, 100 * 0.4) = (8, 40).
    const auto scaled = LiveProtocol::Scale({Stroke({{100, 100}, {150, 300}}), Stroke({{120, 200}})}, 80.0f);
    EXPECT_EQ(scaled[0][0].position, Vector2(0, 0));
    EXPECT_EQ(scaled[0][1].position, Vector2(20, 80));
    EXPECT_EQ(scaled[1][0].position, Vector2(8, 40));
    EXPECT_EQ(scaled[1][0].t, 0.0f);
}

TEST(PatternRecorderTest, NamesGiveTheDigitOrAnError) {
    const struct {
        const char* name;
        std::optional<int> number;
    } cases[] = {{"7-2", 7},
                 {"7", 7},
                 {"0-w1-3-s360", 0},
                 {"x-1", std::nullopt},
                 {"-1", std::nullopt},
                 {"7a-1", std::nullopt},
                 {"12-a", std::nullopt}};
    // The part before the first hyphen must be exactly one digit; with no hyphen the whole name
    // counts.
    for (const auto& c : cases) EXPECT_EQ(PatternRecorder::NumberOfName(c.name), c.number) << c.name;
}

TEST(PatternRecorderTest, RecordsTwoStrokesThroughTheLivePipeline) {
    const std::vector<TimedStroke> strokes{Stroke({{0, 200}, {100, 200}, {40, 0}}),
                                           Stroke({{20, 100}, {80, 100}})};
    std::string error;
    const auto pattern = PatternRecorder::Record("7-2", strokes, error);
    ASSERT_TRUE(pattern) << error;
    EXPECT_EQ(pattern->number, 7);
    EXPECT_EQ(pattern->name, "7-2");
    // The same strokes go straight through the live feature code. Equality is exact, so any
    // preparation of its own in the recorder would fail here.
    auto features = LiveProtocol::DrawingFeatures(strokes);
    ASSERT_TRUE(features);
    EXPECT_EQ(pattern->finalX, features->finalX);
    EXPECT_EQ(pattern->finalY, features->finalY);

    EXPECT_FALSE(PatternRecorder::Record("x-1", strokes, error));
    EXPECT_NE(error.find("\"x-1\""), std::string::npos) << error;
    // Two single-point strokes are too little for a pattern; the error must name the pattern as
    // well as the reason.
    EXPECT_FALSE(PatternRecorder::Record("4-1", {Stroke({{0, 0}}), Stroke({{5, 5}})}, error));
    EXPECT_NE(error.find("\"4-1\""), std::string::npos) << error;
    EXPECT_NE(error.find("fewer than 3"), std::string::npos) << error;
}

TEST(StrokeFileTest, RoundTripAndErrors) {
    // The fractions 1.5 and 0.25 are exact in binary, so the round trip can be compared with plain
    // equality.
    const std::vector<TimedStroke> strokes{{{{1.5f, 2}, 0}, {{3, 4}, 0.25f}}, {{{-1, 0}, 1}}};
    std::string error;
    EXPECT_EQ(StrokeFile::Parse(StrokeFile::Write(strokes), error), strokes) << error;
    // An empty stroke is kept, not dropped, so the count stays 2.
    EXPECT_EQ(StrokeFile::Parse(R"([[{"x":1,"y":2,"t":0}],[]])", error)->size(), 2u);
    EXPECT_FALSE(StrokeFile::Parse(R"({"x":1})", error));
    // The point lacks its time; strokes and points are counted from 1 in the message.
    EXPECT_FALSE(StrokeFile::Parse(R"([[{"x":1,"y":2}]])", error));
    EXPECT_NE(error.find("stroke 1, point 1"), std::string::npos) << error;
}

TEST(StrokeFileTest, RefusesValuesNoScreenOrClockCanGive) {
    // 1e39 overflows a float, while 3e38 fits one but is far outside the limit. A bad time gives
    // the same message as a bad coordinate.
    for (const char* text :
         {R"([[{"x":1e39,"y":2,"t":0}]])", R"([[{"x":1,"y":-70000,"t":0}]])", R"([[{"x":1,"y":2,"t":1e39}]])",
          R"([[{"x":0,"y":0,"t":0},{"x":3e38,"y":0,"t":1}]])"}) {
        std::string error;
        EXPECT_FALSE(StrokeFile::Parse(text, error)) << text;
        EXPECT_NE(error.find("within 65536 pixels"), std::string::npos) << error;
    }
    std::string error;
    // The limits themselves are allowed: 65536 pixels in either direction and 86400 s, one day.
    EXPECT_TRUE(StrokeFile::Parse(R"([[{"x":-65536,"y":65536,"t":86400}]])", error)) << error;
}

TEST(UnipenReaderTest, ReadsDigitsStrokesAndPauses) {
    const char* text =
        ".INCLUDE dene.doc\n.SEGMENT DIGIT 0 ? \"4\"\n.COMMENT 4 12 7\n.PEN_DOWN\n 1 2\n 3 4\n 5 6\n.PEN_UP\n"
        ".DT 100\n.PEN_DOWN\n 7 8\n.PEN_UP\n.DT 40\n.SEGMENT DIGIT 1 ? \"0\"\n.COMMENT 0 13 1\n.PEN_DOWN\n 9 "
        "9\n"
        ".PEN_UP\n";
    std::string error;
    const auto digits = UnipenReader::Parse(text, error);
    ASSERT_TRUE(digits) << error;
    ASSERT_EQ(digits->size(), 2u);
    const auto& four = (*digits)[0];
    EXPECT_EQ(four.label, 4);
    EXPECT_EQ(four.writer, 12);
    EXPECT_EQ(four.index, 7);
    ASSERT_EQ(four.strokes.size(), 2u);
    EXPECT_EQ(four.strokes[0][2].position, Vector2(5, 6));
    // Samples are 10 ms apart, so the third is at 0.02 s. The pause of 100 ms puts the next stroke
    // at 0.12 s, and a new segment starts again at 0 despite the .DT before it.
    EXPECT_FLOAT_EQ(four.strokes[0][2].t, 0.02f);
    EXPECT_FLOAT_EQ(four.strokes[1][0].t, 0.12f);
    EXPECT_EQ((*digits)[1].strokes[0][0].t, 0.0f);

    EXPECT_FALSE(UnipenReader::Parse(".SEGMENT DIGIT 0\n.PEN_DOWN\n 1 x\n", error));
    // Searching backwards from position 0 matches only at the very start of the message.
    EXPECT_EQ(error.rfind("line 3:", 0), 0u) << error;
    // The point is readable here, but the text ends before any .PEN_UP and is refused.
    EXPECT_FALSE(UnipenReader::Parse(".SEGMENT DIGIT 0\n.PEN_DOWN\n 1 1\n", error));
    // Covers spelled-out non-numbers, a float overflow and a finite value that is simply too
    // large; all share one message.
    for (const char* sample : {"NaN 1", "1 Infinity", "-inf 2", "1e39 2", "1 2000000"}) {
        const std::string bad = std::string(".SEGMENT DIGIT 0\n.PEN_DOWN\n") + sample + "\n.PEN_UP\n";
        EXPECT_FALSE(UnipenReader::Parse(bad, error)) << sample;
        EXPECT_EQ(error.rfind("line 3: expected \"x y\" inside a stroke, finite", 0), 0u) << error;
    }
    EXPECT_FALSE(UnipenReader::Parse(".SEGMENT DIGIT 0\n.DT nan\n", error));
    EXPECT_FALSE(UnipenReader::Load("/nonexistent/file.unipen", error));
    EXPECT_NE(error.find("/nonexistent/file.unipen"), std::string::npos);
}

}  // namespace
}  // namespace Orvane
