/*
 * Draws one bar per value on axes laid out anew at each Draw. The largest value goes into LayOut,
 * and the Plot that comes back places both the grid and the bars. Describe reports the top kept
 * from the last Draw, 0 before the first.
 */
#include "platform/widgets/BarChart.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace Orvane {

void BarChart::Draw(Canvas& canvas, Vector2 size) const {
    float largest = 0.0f;
    for (float value : values) largest = std::max(largest, value);
    const ChartAxes::Plot plot = axes.LayOut(canvas, size, largest);
    shownTop_ = plot.top;
    axes.Draw(canvas, plot);
    const float width = axes.SlotWidth(plot) * BAR_SHARE;
    const float bottom = axes.ValueY(plot, 0.0f);
    const int bars = std::min(axes.Slots(), static_cast<int>(values.size()));
    // Rounded at the top only: the clip cuts the rounding below off at the axis.
    const float radius = std::min(width * 0.5f, 6.0f);
    canvas.Save();
    canvas.ClipRect({plot.area.x, 0.0f, plot.area.width, bottom});
    for (int slot = 0; slot < bars; ++slot) {
        // Written as a negation so that NaN is skipped along with zero and negative values.
        if (!(values[slot] > 0.0f)) continue;
        // A tiny value still gets a bar 2 units high, so it can be told from zero.
        const float height = std::max(bottom - axes.ValueY(plot, values[slot]), 2.0f);
        canvas.FillRoundedRect(
            {axes.SlotCenter(plot, slot) - width * 0.5f, bottom - height, width, height + radius},
            std::min(radius, height), DrawColor());
    }
    canvas.Restore();
}

void BarChart::Describe(nlohmann::json& state) const {
    state["values"] = values;
    state["categories"] = axes.categories;
    state["top"] = shownTop_;
}

}  // namespace Orvane
