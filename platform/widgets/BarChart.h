#pragma once

#include "platform/scene/Cloneable.h"
#include "platform/scene/Graphic.h"
#include "platform/widgets/ChartAxes.h"

#include <vector>

namespace Orvane {

// A bar per category, from 0 up to its value, in the colour, on the axes
// (ChartAxes), filling the node's rectangle.
class BarChart : public Cloneable<BarChart, Graphic> {
public:
    BarChart() { raycastTarget = false; }

    ChartAxes axes;
    std::vector<float> values;  // one per category; missing ones count 0

    void Draw(Canvas& canvas, Vector2 size) const override;
    std::optional<Rect> DrawnArea(Canvas&, Vector2 size) const override {
        return Rect{0.0f, 0.0f, size.x, size.y};
    }
    // "values", "categories" and "top" (the axis' top, as last drawn).
    void Describe(nlohmann::json& state) const override;

private:
    static constexpr float BAR_SHARE = 0.7f;  // of a slot's width

    mutable float shownTop_ = 0.0f;
};

}  // namespace Orvane
