/*
 * Draws bar and line charts onto a RecordingCanvas and checks the recorded calls instead of
 * pixels. Each chart test builds a chart on a Node, sets its public fields, calls Draw with a size
 * and then picks calls out by kind, colour or label. A count by colour holds only while the chart
 * draws nothing else of that kind in the same colour. Two tests also read back what Describe
 * writes as JSON, and the first checks the rounding of axis steps without a chart.
 */
#include "platform/scene/Node.h"
#include "platform/widgets/BarChart.h"
#include "platform/widgets/LineChart.h"

#include "RecordingCanvas.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace Orvane {
namespace {

constexpr Color BAR{0.2f, 0.4f, 0.9f, 1.0f};
// Marks a gap in a series. NaN is unequal even to itself, so it can't be looked for with ==.
constexpr float NONE = std::numeric_limits<float>::quiet_NaN();

// The pointers lead into canvas.calls, so the canvas has to outlive them and must not record more
// calls while they are in use.
std::vector<const RecordingCanvas::Call*> Calls(const RecordingCanvas& canvas, const std::string& kind,
                                                Color color) {
    std::vector<const RecordingCanvas::Call*> found;
    for (const auto& call : canvas.calls)
        if (call.kind == kind && call.color == color) found.push_back(&call);
    return found;
}

std::vector<std::string> Texts(const RecordingCanvas& canvas) {
    std::vector<std::string> texts;
    for (const auto& call : canvas.calls)
        if (call.kind == "text") texts.push_back(call.label);
    return texts;
}

// Compares whole labels: "0" is not found in "10".
bool Has(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

TEST(ChartAxesTest, StepsAreRoundAndReachTheLargestValue) {
    struct Case {
        float largest;
        float step;
    };
    // The step is a round number at or above largest / 4: 19 / 4 = 4.75 gives 5, and 1300 / 4 =
    // 325 gives 500. A largest value of 0 still gives a step of 1, not 0.
    for (Case c : {Case{0.0f, 1.0f}, Case{3.0f, 1.0f}, Case{7.0f, 2.0f}, Case{19.0f, 5.0f},
                   Case{37.0f, 10.0f}, Case{100.0f, 25.0f}, Case{0.3f, 0.1f}, Case{1300.0f, 500.0f}}) {
        EXPECT_FLOAT_EQ(ChartAxes::RoundStep(c.largest, 4), c.step) << c.largest;
    }
}

TEST(BarChartTest, BarsStandOnTheAxisAsHighAsTheirValues) {
    Node node("Chart");
    BarChart& chart = node.AddComponent<BarChart>();
    chart.color = BAR;
    chart.axes.categories = {"Mo", "Tu", "We", "Th"};
    chart.values = {10.0f, 0.0f, 25.0f, 5.0f};
    RecordingCanvas canvas;
    chart.Draw(canvas, {400.0f, 300.0f});

    // 25 rounds up to 30 in steps of 10; the empty day has no bar.
    const auto bars = Calls(canvas, "rect", BAR);
    ASSERT_EQ(bars.size(), 3u);
    // y grows downwards, so y + height is the foot of a bar. The zero draws no rect, which makes
    // bars[0], bars[1] and bars[2] the values 10, 25 and 5.
    const float bottom = bars[0]->bounds.y + bars[0]->bounds.height;
    for (const auto* bar : bars) EXPECT_FLOAT_EQ(bar->bounds.y + bar->bounds.height, bottom);
    // Tops of 10, 25 and 5: 25 stands three times as far above 10 as 10 above 5.
    EXPECT_NEAR((bars[0]->bounds.y - bars[1]->bounds.y) / (bars[2]->bounds.y - bars[0]->bounds.y), 3.0f,
                0.01f);
    EXPECT_LT(bars[0]->bounds.x, bars[1]->bounds.x);
    const auto texts = Texts(canvas);
    for (const char* label : {"0", "10", "20", "30", "Mo", "Tu", "We", "Th"})
        EXPECT_TRUE(Has(texts, label)) << label;
    // The axis ends at the first step that reaches the largest value, with no spare step above it.
    EXPECT_FALSE(Has(texts, "40"));

    nlohmann::json state;
    chart.Describe(state);
    EXPECT_EQ(state["top"], 30.0f);
    // The zero counts here although it has no bar: Describe reports the values, not what was
    // drawn.
    EXPECT_EQ(state["values"].size(), 4u);
}

TEST(BarChartTest, CrowdedLabelsThinOutAndTheLastStays) {
    Node node("Chart");
    BarChart& chart = node.AddComponent<BarChart>();
    // Each label ends in a dot, which is how the last loop tells them from the numbers of the
    // value axis.
    for (int day = 1; day <= 28; ++day) chart.axes.categories.push_back(std::to_string(day) + ".1.");
    chart.values.assign(28, 1.0f);
    RecordingCanvas canvas;
    // 300 units for 28 labels leave less than 11 for each, too little to show them all.
    chart.Draw(canvas, {300.0f, 200.0f});

    const auto texts = Texts(canvas);
    int shown = 0;
    for (const std::string& label : chart.axes.categories) shown += Has(texts, label) ? 1 : 0;
    EXPECT_TRUE(Has(texts, "28.1."));
    EXPECT_GT(shown, 1);
    EXPECT_LT(shown, 28);
    // Shown labels never overlap: each is at least its width from the next.
    std::vector<float> xs;
    for (const auto& call : canvas.calls)
        if (call.kind == "text" && call.label.back() == '.') xs.push_back(call.bounds.x);
    // The product is 50 units, for the five characters of a label such as "28.1.". Taking abs lets
    // the labels be recorded from either end of the axis.
    for (size_t i = 1; i < xs.size(); ++i) EXPECT_GE(std::abs(xs[i] - xs[i - 1]), 0.5f * 20.0f * 5.0f);
}

TEST(LineChartTest, AGapSplitsTheLineAndEverySeriesIsInTheLegend) {
    Node node("Chart");
    LineChart& chart = node.AddComponent<LineChart>();
    chart.axes.categories = {"W1", "W2", "W3", "W4"};
    // A fixed top of 100 gives the grid labels 0, 25, 50, 75 and 100 checked below.
    chart.axes.top = 100.0f;
    const Color red{1, 0, 0, 1}, green{0, 1, 0, 1};
    chart.series = {{"plus", red, {50.0f, NONE, 70.0f, 80.0f}},
                    {"minus", green, {20.0f, 40.0f, 60.0f, 100.0f}}};
    RecordingCanvas canvas;
    chart.Draw(canvas, {500.0f, 300.0f});

    const auto redLines = Calls(canvas, "polyline", red);
    ASSERT_EQ(redLines.size(), 1u);  // the lone first point gets a dot, no line
    // The label of a recorded polyline holds its number of points, here the 70 and 80 after the
    // gap.
    EXPECT_EQ(redLines[0]->label, "2");
    ASSERT_EQ(Calls(canvas, "polyline", green).size(), 1u);
    EXPECT_EQ(Calls(canvas, "polyline", green)[0]->label, "4");
    // Dots of both, and the swatches of the legend.
    EXPECT_EQ(Calls(canvas, "rect", red).size(), 3u + 1u);
    // Red has three dots because its NaN draws none, green has four; each series adds one swatch.
    EXPECT_EQ(Calls(canvas, "rect", green).size(), 4u + 1u);
    // 100 sits on the top grid line: the green line's top is the plot's top.
    const auto texts = Texts(canvas);
    for (const char* label : {"plus", "minus", "0", "25", "50", "75", "100", "W4"})
        EXPECT_TRUE(Has(texts, label)) << label;

    nlohmann::json state;
    chart.Describe(state);
    // A NaN stored as a number would not pass is_null(), so Describe has to write a real null for
    // the gap.
    EXPECT_TRUE(state["series"][0]["values"][1].is_null());
    EXPECT_EQ(state["series"][1]["name"], "minus");
}

TEST(LineChartTest, ALegendTooWideForOneRowTakesTwoAndThePlotShrinks) {
    Node node("Chart");
    LineChart& chart = node.AddComponent<LineChart>();
    chart.axes.categories = {"W1", "W2"};
    chart.axes.top = 100.0f;
    const Color ink{0, 0, 0, 1};
    // Returns the lowest edge of the lines drawn at this width. Both series have the same values,
    // so it doesn't matter which line is met first.
    auto plotBottom = [&](float width) {
        chart.series = {{"addition", ink, {10.0f, 20.0f}}, {"subtraction", ink, {10.0f, 20.0f}}};
        RecordingCanvas canvas;
        chart.Draw(canvas, {width, 300.0f});
        float bottom = 0.0f;
        for (const auto& call : canvas.calls)
            if (call.kind == "polyline") bottom = std::max(bottom, call.bounds.y + call.bounds.height);
        return bottom;
    };
    // The second legend row at width 200 takes height from the plot, so its lines end higher up,
    // at a smaller y, than at 800.
    EXPECT_LT(plotBottom(200.0f), plotBottom(800.0f));
}

}  // namespace
}  // namespace Orvane
