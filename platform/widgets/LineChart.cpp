/*
 * Draw measures the legend first, because its height is taken into account when the axes are laid
 * out, then paints axes, lines and legend in that order, so the lines lie over the axes. The top
 * value the axes settle on is kept in shownTop_, so Describe reports the scale of the latest Draw,
 * or 0 before the first. NaN values are left out of the scale and of the lines.
 */
#include "platform/widgets/LineChart.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace Orvane {

LineChart::Legend LineChart::LayOutLegend(Canvas& canvas, float width) const {
    Legend legend;
    if (series.empty()) return legend;
    const float swatch = axes.fontSize * 0.8f;
    const float row = axes.fontSize * 1.4f;
    Vector2 at{0.0f, 0.0f};
    for (const Series& line : series) {
        const float entry = swatch + axes.fontSize * 0.3f +
                            canvas.MeasureText(line.name, axes.LabelStyle(TextAlign::Left)).width;
        // An entry wraps only if its row already holds one, so a name wider than the chart doesn't
        // leave an empty row above it. At font size 20 and width 200, entries of 120 and 90 take
        // two rows: the second would run from 140 to 230.
        if (at.x > 0.0f && at.x + entry > width) at = {0.0f, at.y + row};
        legend.at.push_back(at);
        at.x += entry + axes.fontSize;
    }
    legend.height = at.y + row;
    return legend;
}

void LineChart::DrawLegend(Canvas& canvas, const Legend& legend, Vector2 origin) const {
    const float swatch = axes.fontSize * 0.8f;
    // Entries are matched by index, so the legend must have been laid out from the same series
    // list.
    for (size_t i = 0; i < series.size(); ++i) {
        const Vector2 at = origin + legend.at[i];
        canvas.FillRoundedRect({at.x, at.y + axes.fontSize * 0.2f, swatch, swatch}, swatch * 0.25f,
                               series[i].color);
        canvas.DrawText(series[i].name, {at.x + swatch + axes.fontSize * 0.3f, at.y + axes.fontSize * 0.9f},
                        axes.LabelStyle(TextAlign::Left));
    }
}

void LineChart::DrawSeries(Canvas& canvas, const ChartAxes::Plot& plot, const Series& line) const {
    // Values beyond the last slot are not drawn, and a series with too few values simply ends
    // early.
    const int points = std::min(axes.Slots(), static_cast<int>(line.values.size()));
    const float dot = lineWidth * 2.2f;
    std::vector<Vector2> run;
    // Ends the current stretch of line. The values 1, 2, NaN, 4 give one line through the first
    // two points and a lone dot for the last, since a single point makes no line.
    auto flush = [&] {
        if (run.size() >= 2) canvas.DrawPolyline(run, lineWidth, line.color);
        run.clear();
    };
    for (int slot = 0; slot < points; ++slot) {
        const float value = line.values[slot];
        if (std::isnan(value)) {
            flush();
            continue;
        }
        const Vector2 at{axes.SlotCenter(plot, slot), axes.ValueY(plot, value)};
        run.push_back(at);
        canvas.FillRoundedRect({at.x - dot * 0.5f, at.y - dot * 0.5f, dot, dot}, dot * 0.5f, line.color);
    }
    flush();
}

void LineChart::Draw(Canvas& canvas, Vector2 size) const {
    // Starting from 0 means that a chart without values, or with negative ones alone, passes 0 to
    // the axes.
    float largest = 0.0f;
    for (const Series& line : series)
        for (float value : line.values)
            if (!std::isnan(value)) largest = std::max(largest, value);
    const Legend legend = LayOutLegend(canvas, size.x);
    const ChartAxes::Plot plot = axes.LayOut(canvas, size, largest, legend.height);
    shownTop_ = plot.top;
    axes.Draw(canvas, plot);
    for (const Series& line : series) DrawSeries(canvas, plot, line);
    DrawLegend(canvas, legend, {0.0f, size.y - legend.height});
}

void LineChart::Describe(nlohmann::json& state) const {
    nlohmann::json lines = nlohmann::json::array();
    for (const Series& line : series) {
        nlohmann::json values = nlohmann::json::array();
        // JSON has no NaN, so a gap is written as null and the later values keep their index.
        for (float value : line.values)
            values.push_back(std::isnan(value) ? nlohmann::json() : nlohmann::json(value));
        lines.push_back({{"name", line.name}, {"values", values}});
    }
    state["series"] = lines;
    state["categories"] = axes.categories;
    state["top"] = shownTop_;
}

}  // namespace Orvane
