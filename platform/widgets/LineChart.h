#pragma once

#include "platform/core/Color.h"
#include "platform/scene/Cloneable.h"
#include "platform/scene/Graphic.h"
#include "platform/widgets/ChartAxes.h"

#include <string>
#include <vector>

namespace Orvane {

// A line per series through its values, one point per category, on the axes
// (ChartAxes), with a legend of the series' names under the category labels.
// A value that is not a number (NaN: nothing to show that week) leaves a gap.
class LineChart : public Cloneable<LineChart, Graphic> {
public:
    struct Series {
        std::string name;
        Color color;
        std::vector<float> values;  // one per category
    };

    LineChart() { raycastTarget = false; }

    ChartAxes axes;
    std::vector<Series> series;
    float lineWidth = 4.0f;

    void Draw(Canvas& canvas, Vector2 size) const override;
    std::optional<Rect> DrawnArea(Canvas&, Vector2 size) const override {
        return Rect{0.0f, 0.0f, size.x, size.y};
    }
    // "series" (each "name" and "values", null for a gap), "categories" and "top".
    void Describe(nlohmann::json& state) const override;

private:
    // Where each series' legend entry starts, in rows that fit `width`.
    struct Legend {
        std::vector<Vector2> at;  // of each entry's swatch, from the legend's top-left
        float height = 0.0f;
    };
    Legend LayOutLegend(Canvas& canvas, float width) const;
    void DrawLegend(Canvas& canvas, const Legend& legend, Vector2 origin) const;
    void DrawSeries(Canvas& canvas, const ChartAxes::Plot& plot, const Series& line) const;

    mutable float shownTop_ = 0.0f;
};

}  // namespace Orvane
