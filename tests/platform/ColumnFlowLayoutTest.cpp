#include "platform/widgets/ColumnFlowLayout.h"

#include "StageDriver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Orvane {
namespace {

// Cells 40 wide, 10 apart across and lines 5 apart, padding 10 left and 30
// right; children: a heading (spans, 10 high), cells 20, 30 and 20 high,
// another heading and a cell 20 high. As wide as the group is, the columns
// are: 4 at 250 and 2 at 140, centred inside the padding, and 1 at 80 and at 70
// (wider than the space inside the padding), centred on the group.
TEST(ColumnFlowLayoutTest, CellsFillTheColumnsThatFitAndHeadingsTakeWholeLines) {
    const struct {
        float width;
        int columns;
        std::vector<float> left, top;  // per child, in the group's frame from its left and top edges
        float height;
    } cases[] = {
        {250, 4, {20, 20, 70, 120, 20, 20}, {0, 15, 15, 15, 50, 65}, 85},
        {140, 2, {15, 15, 65, 15, 15, 15}, {0, 15, 15, 50, 75, 90}, 110},
        {80, 1, {20, 20, 20, 20, 20, 20}, {0, 15, 40, 75, 100, 115}, 135},
        {70, 1, {15, 15, 15, 15, 15, 15}, {0, 15, 40, 75, 100, 115}, 135},
    };
    for (const auto& c : cases) {
        StageDriver driver;
        Node& group = driver.Scene().CreateChild("group");
        group.pivot = {0, 0};
        group.sizeDelta = {c.width, 0};
        auto& layout = group.AddComponent<ColumnFlowLayout>();
        layout.cellWidth = 40;
        layout.columnSpacing = 10;
        layout.spacing = 5;
        layout.padding = {10, 30, 0, 0};
        layout.fitContent = true;
        std::vector<Node*> children;
        for (const auto& [height, spans] : {std::pair{10.0f, true},
                                            {20.0f, false},
                                            {30.0f, false},
                                            {20.0f, false},
                                            {10.0f, true},
                                            {20.0f, false}}) {
            Node& child = group.CreateChild(spans ? "heading" : "cell");
            child.sizeDelta = {spans ? 5.0f : 30.0f, height};
            if (spans) child.AddComponent<SpanAllColumns>();
            children.push_back(&child);
        }
        driver.Frames(1);
        const std::string at = std::to_string(c.width) + " wide";
        EXPECT_EQ(layout.Columns(), c.columns) << at;
        EXPECT_FLOAT_EQ(group.Size().y, c.height) << at;
        for (std::size_t i = 0; i < children.size(); ++i) {
            const Node& child = *children[i];
            const Vector2 corner = child.LocalPosition() + child.LocalRect().Min();
            const float width = child.Size().x;
            // A cell is centred in its 40 units; a heading is as wide as the columns.
            const float cellLeft = corner.x - (i == 0 || i == 4 ? 0.0f : (40.0f - width) / 2.0f);
            EXPECT_FLOAT_EQ(cellLeft, c.left[i]) << at << ", child " << i;
            EXPECT_FLOAT_EQ(c.height - (corner.y + child.Size().y), c.top[i]) << at << ", child " << i;
            if (i == 0 || i == 4) {
                EXPECT_FLOAT_EQ(width, 40.0f * c.columns + 10.0f * (c.columns - 1)) << at;
            }
        }
    }
}

}  // namespace
}  // namespace Orvane
