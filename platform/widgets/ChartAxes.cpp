/*
 * Works out and draws the value axis and the category slots that a chart places its data on.
 * LayOut comes first: it picks step and top, measures the labels to leave room for them, and
 * returns a Plot. Draw, ValueY and SlotCenter take that Plot, so grid and data share the same
 * coordinates. The Plot does not carry the categories or font size, so these must stay unchanged
 * between LayOut and the calls that use it.
 */
#include "platform/widgets/ChartAxes.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace Orvane {

// Takes the first round factor that reaches the rough step. For 90 in 4 steps, rough is 22.5 and
// power 10, so 10 and 20 fall short and 25 is returned; for 9, rough is 2.25, the quarter is
// barred and the step is 5.
float ChartAxes::RoundStep(float largest, int steps) {
    if (!(largest > 0.0f)) return 1.0f;
    const float rough = largest / static_cast<float>(steps);
    const float power = std::pow(10.0f, std::floor(std::log10(rough)));
    // Quarters only from 10 up, where they stay whole numbers (25, 50, 75, 100).
    for (float factor : {1.0f, 2.0f, 2.5f, 5.0f, 10.0f})
        if ((factor != 2.5f || power >= 10.0f) && factor * power >= rough) return factor * power;
    // Reached when rounding in the logarithm leaves even the factor 10 just short of rough.
    return 10.0f * power;
}

std::string ChartAxes::ValueLabel(float value, float step) const {
    char text[32];
    // Steps below 1 (a short day's minutes) need their tenths; whole steps do not.
    std::snprintf(text, sizeof text, step < 1.0f ? "%.1f" : "%.0f", static_cast<double>(value));
    return text + valueSuffix;
}

int ChartAxes::LabelEvery(Canvas& canvas, float slotWidth) const {
    float widest = 0.0f;
    for (const std::string& label : categories)
        widest = std::max(widest, canvas.MeasureText(label, LabelStyle(TextAlign::Center)).width);
    // Half a font size keeps neighbouring labels apart. With a widest label of 40, font size 20
    // and slots 30 wide, 50 / 30 rounds up to every 2nd label.
    const float needed = widest + fontSize * 0.5f;
    // Without any width, a stride of all slots leaves just the last label.
    if (slotWidth <= 0.0f) return std::max(1, Slots());
    return std::max(1, static_cast<int>(std::ceil(needed / slotWidth)));
}

ChartAxes::Plot ChartAxes::LayOut(Canvas& canvas, Vector2 size, float largest, float below) const {
    Plot plot;
    const float wanted = top > 0.0f ? top : std::max(largest, smallestTop);
    plot.step = RoundStep(wanted, MAX_STEPS);
    // With 90 and a step of 25, 3.6 rounds up to 4 steps and a top of 100. The small subtraction
    // keeps a quotient a hair above a whole number from adding an empty step; the minimum of one
    // step keeps the top above 0 for ValueY's division.
    plot.top = top > 0.0f ? top : plot.step * std::max(1.0f, std::ceil(wanted / plot.step - 1e-4f));
    const float labelWidth =
        canvas.MeasureText(ValueLabel(plot.top, plot.step), LabelStyle(TextAlign::Right)).width;
    const float left = labelWidth + fontSize * 0.5f;
    const float above = valueTitle.empty() ? fontSize * 0.6f : fontSize * 1.6f;
    const float under = fontSize * 1.6f + below;
    plot.area = {left, above, std::max(0.0f, size.x - left - fontSize * 0.5f),
                 std::max(0.0f, size.y - above - under)};
    // Comes after the area is set, because SlotWidth reads its width.
    plot.labelEvery = LabelEvery(canvas, SlotWidth(plot));
    return plot;
}

float ChartAxes::SlotWidth(const Plot& plot) const {
    return Slots() > 0 ? plot.area.width / static_cast<float>(Slots()) : plot.area.width;
}

float ChartAxes::SlotCenter(const Plot& plot, int slot) const {
    return plot.area.x + SlotWidth(plot) * (static_cast<float>(slot) + 0.5f);
}

float ChartAxes::ValueY(const Plot& plot, float value) const {
    // Values beyond a fixed top stay on the upper edge, negative ones on the axis.
    const float share = std::clamp(value / plot.top, 0.0f, 1.0f);
    return plot.area.y + plot.area.height * (1.0f - share);
}

void ChartAxes::Draw(Canvas& canvas, const Plot& plot) const {
    const Rect& area = plot.area;
    const float half = fontSize * 0.35f;  // from a label's middle to its baseline
    // Rounded, since the division may land just under a whole number; 100 / 25 gives 4 steps and
    // so 5 lines, the one at 0 included.
    const int steps = static_cast<int>(std::round(plot.top / plot.step));
    for (int i = 0; i <= steps; ++i) {
        const float value = plot.step * static_cast<float>(i);
        const float y = ValueY(plot, value);
        canvas.FillRoundedRect({area.x, y - 1.0f, area.width, i == 0 ? 3.0f : 2.0f}, 0.0f,
                               i == 0 ? ink.WithAlpha(0.5f) : grid);
        canvas.DrawText(ValueLabel(value, plot.step), {area.x - fontSize * 0.4f, y + half},
                        LabelStyle(TextAlign::Right));
    }
    if (!valueTitle.empty())
        canvas.DrawText(valueTitle, {0.0f, area.y - fontSize * 0.9f}, {fontSize, true, ink, TextAlign::Left});
    const float baseline = area.y + area.height + fontSize * 1.25f;
    // With 7 slots and every 3rd labelled, slots 6, 3 and 0 get one. The stride is at least 1, so
    // the loop ends.
    for (int slot = Slots() - 1; slot >= 0; slot -= plot.labelEvery)
        canvas.DrawText(categories[slot], {SlotCenter(plot, slot), baseline}, LabelStyle(TextAlign::Center));
}

}  // namespace Orvane
