/*
 * Each LateUpdate notes which content child lies at the view's top and how far the top is below
 * that child's own top edge. When the content's width has changed, Restore must run before
 * Remember, which would otherwise replace the old place with the one the new layout happens to
 * show. Heights are compared in the content's frame, y up.
 */
#include "platform/widgets/ScrollAnchor.h"

#include "platform/widgets/LayoutGroup.h"

#include <algorithm>
#include <vector>

namespace Orvane {
namespace {

std::vector<Node*> ActiveChildren(const Node& node) {
    std::vector<Node*> active;
    for (const auto& child : node.Children())
        if (child->ActiveSelf()) active.push_back(child.get());
    return active;
}

// A child's top and bottom edges in its parent's frame.
float Top(const Node& child) {
    return child.LocalPosition().y + child.LocalRect().y + child.LocalRect().height;
}
float Bottom(const Node& child) { return child.LocalPosition().y + child.LocalRect().y; }

}  // namespace

void ScrollAnchor::LateUpdate(float) {
    if (!scrollView || !scrollView->content) return;
    const float width = scrollView->content->Size().x;
    if (remembered_ && width != width_) Restore();
    width_ = width;
    Remember();
}

float ScrollAnchor::ViewTop() const {
    const Node& view = scrollView->viewport ? *scrollView->viewport : scrollView->GetNode();
    const Rect rect = view.LocalRect();
    return scrollView->content->WorldToLocal(view.LocalToWorld({rect.x, rect.y + rect.height})).y;
}

void ScrollAnchor::Restore() {
    Node& content = *scrollView->content;
    // The children must stand where the new width puts them before their edges are measured.
    if (auto* layout = content.GetComponent<LayoutGroup>()) layout->Arrange();
    const std::vector<Node*> children = ActiveChildren(content);
    // The anchor is an index among the active children; if fewer remain, the position is left
    // alone.
    if (anchor_ >= children.size()) return;
    // Moving the content up by d lowers the view's top in the content's frame by d.
    content.anchoredPosition.y += (ViewTop() - Top(*children[anchor_])) + below_;
    scrollView->StopMovement();
    // Near either end the new layout may not reach far enough to keep the place, so the position
    // is brought back within the content.
    scrollView->SetVerticalNormalizedPosition(
        std::clamp(scrollView->VerticalNormalizedPosition(), 0.0f, 1.0f));
}

void ScrollAnchor::Remember() {
    const std::vector<Node*> children = ActiveChildren(*scrollView->content);
    const float top = ViewTop();
    for (std::size_t i = 0; i < children.size(); ++i) {
        // With children running from top to bottom, the first whose bottom is below the view's top
        // is the one at that edge. For a view top of -150 and a child from -100 to -200, below_ is
        // 50; if the child later starts at -300, Restore brings the view's top to -350.
        if (Bottom(*children[i]) < top) {
            anchor_ = i;
            below_ = Top(*children[i]) - top;
            remembered_ = true;
            return;
        }
    }
    remembered_ = false;
}

}  // namespace Orvane
