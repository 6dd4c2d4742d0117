#pragma once

#include "platform/scene/Cloneable.h"
#include "platform/scene/Component.h"
#include "platform/widgets/LayoutGroup.h"

namespace Orvane {

// Marks a child of a ColumnFlowLayout that takes a line of its own, as wide as
// all the columns together (a heading over them).
class SpanAllColumns final : public Cloneable<SpanAllColumns> {};

// A column that grows into several where its width holds them: as many columns
// of cellWidth as fit inside the padding (at least one), columnSpacing apart,
// centred inside the padding; a single column is centred on the node (a phone's
// column keeps the middle of the screen, whatever the padding asks). The active children fill the cells left
// to right, then the next line; a line is as high as its tallest child, the children hang from its top, each
// centred in its cell, and the lines are `spacing` apart. A SpanAllColumns child ends the line before it and
// takes the whole next one. With one column this is a VerticalLayoutGroup aligned UpperCenter; childAlignment
// is unused. The columns follow every change of width (a turned screen) on the next Arrange.
class ColumnFlowLayout final : public Cloneable<ColumnFlowLayout, LayoutGroup> {
public:
    ColumnFlowLayout() : Cloneable(Axis::Vertical) {}

    float cellWidth = 100.0f;
    float columnSpacing = 0.0f;

    int Columns() const;
    void Arrange() override;
    void Describe(nlohmann::json& state) const override;
};

}  // namespace Orvane
