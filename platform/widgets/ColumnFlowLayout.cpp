/*
 * Arrange works in two passes: it first groups the active children into lines and measures them,
 * then, with the node's height settled, places them downward from its top edge. Columns derives
 * the count from the current width at each call, so nothing is stored that a resize could make
 * stale. Positions are in the node's local frame, where y grows upward.
 */
#include "platform/widgets/ColumnFlowLayout.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <vector>

namespace Orvane {

int ColumnFlowLayout::Columns() const {
    const float inner = GetNode().Size().x - padding.left - padding.right;
    if (cellWidth <= 0.0f) return 1;
    // n columns need n * cellWidth + (n - 1) * columnSpacing, so lending the inner width one extra
    // spacing turns the count into a plain division: 320 inside with cells of 100 and spacing 10
    // gives 330 / 110 = 3. A width below one cell still yields one column.
    return std::max(1, static_cast<int>(std::floor((inner + columnSpacing) / (cellWidth + columnSpacing))));
}

void ColumnFlowLayout::Arrange() {
    Node& node = GetNode();
    const int columns = Columns();
    const float span =
        cellWidth * static_cast<float>(columns) + columnSpacing * static_cast<float>(columns - 1);

    struct Line {
        std::vector<Node*> children;
        float height = 0.0f;
        bool spans = false;  // one child across all the columns
    };
    std::vector<Line> lines;
    for (auto& child : node.Children()) {
        if (!child->ActiveSelf()) continue;
        const bool spans = child->GetComponent<SpanAllColumns>() != nullptr;
        if (spans) child->SetSize({span, child->Size().y});
        // With three columns, children a, b, a spanning S, then c give the lines {a, b}, {S} and
        // {c}: c may not join S even though that line holds a single child.
        if (spans || lines.empty() || lines.back().spans ||
            static_cast<int>(lines.back().children.size()) == columns)
            lines.push_back({{}, 0.0f, spans});
        lines.back().children.push_back(child.get());
        lines.back().height = std::max(lines.back().height, child->Size().y);
    }

    float total = lines.empty() ? 0.0f : spacing * static_cast<float>(lines.size() - 1);
    for (const Line& line : lines) total += line.height;
    // The resize comes before LocalRect is read, because the top edge that the lines hang from is
    // taken from that rectangle.
    if (fitContent) node.SetSize({node.Size().x, total + padding.top + padding.bottom});

    const Rect rect = node.LocalRect();
    const float innerWidth = rect.width - padding.left - padding.right;
    const float left = columns > 1 ? rect.x + padding.left + (innerWidth - span) / 2.0f
                                   : rect.x + (rect.width - span) / 2.0f;
    float top = rect.y + rect.height - padding.top;
    for (const Line& line : lines) {
        for (std::size_t column = 0; column < line.children.size(); ++column) {
            Node& child = *line.children[column];
            const Vector2 size = child.Size();
            const float cellLeft = left + static_cast<float>(column) * (cellWidth + columnSpacing);
            const float width = line.spans ? span : cellWidth;
            const Vector2 corner{cellLeft + (width - size.x) / 2.0f, top - size.y};
            // The local position is where the child's pivot goes, not its corner: a 100 by 40
            // child with a central pivot is set 50 right of and 20 above its bottom-left corner.
            child.SetLocalPosition(corner + Vector2{child.pivot.x * size.x, child.pivot.y * size.y});
        }
        top -= line.height + spacing;
    }
}

void ColumnFlowLayout::Describe(nlohmann::json& state) const { state["columns"] = Columns(); }

}  // namespace Orvane
