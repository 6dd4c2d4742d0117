#include "platform/widgets/LayoutGroup.h"

#include <vector>

namespace Orvane {
namespace {

// Fractions of the free space that go before the children: x from the left, y from the bottom.
Vector2 AlignmentFractions(TextAnchor anchor) {
    int index = static_cast<int>(anchor);
    float column = static_cast<float>(index % 3) * 0.5f;
    float row = 1.0f - static_cast<float>(index / 3) * 0.5f;
    return {column, row};
}

}  // namespace

void LayoutGroup::Arrange() {
    Node& node = GetNode();
    std::vector<Node*> children;
    for (auto& child : node.Children())
        if (child->ActiveSelf()) children.push_back(child.get());
    bool horizontal = axis_ == Axis::Horizontal;
    float total = children.empty() ? 0.0f : spacing * static_cast<float>(children.size() - 1);
    for (Node* child : children) total += horizontal ? child->Size().x : child->Size().y;
    if (fitContent) {
        Vector2 size = node.Size();
        if (horizontal)
            size.x = total + padding.left + padding.right;
        else
            size.y = total + padding.top + padding.bottom;
        node.SetSize(size);
    }
    Rect rect = node.LocalRect();
    Vector2 innerMin{rect.x + padding.left, rect.y + padding.bottom};
    Vector2 inner{rect.width - padding.left - padding.right, rect.height - padding.top - padding.bottom};
    Vector2 align = AlignmentFractions(childAlignment);
    // Horizontal runs left to right from `cursor`; vertical runs top to bottom.
    float cursor = horizontal ? innerMin.x + (inner.x - total) * align.x
                              : innerMin.y + inner.y - (inner.y - total) * (1.0f - align.y);
    for (Node* child : children) {
        Vector2 size = child->Size();
        Vector2 corner;  // the child's bottom-left in this node's frame
        if (horizontal) {
            corner = {cursor, innerMin.y + (inner.y - size.y) * align.y};
            cursor += size.x + spacing;
        } else {
            corner = {innerMin.x + (inner.x - size.x) * align.x, cursor - size.y};
            cursor -= size.y + spacing;
        }
        child->SetLocalPosition(corner + Vector2{child->pivot.x * size.x, child->pivot.y * size.y});
    }
}

}  // namespace Orvane
