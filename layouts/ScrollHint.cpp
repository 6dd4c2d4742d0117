/*
 * Compares a scroll view's content with its viewport and switches each edge marker on while
 * content lies past that edge. MoreBeyond works from the view's current sizes and position and
 * stores nothing, so the markers set in LateUpdate and the state given by Describe follow one
 * rule.
 */
#include "layouts/ScrollHint.h"

#include "platform/scene/CloneMap.h"

#include <nlohmann/json.hpp>

namespace Orvane {
namespace {

constexpr float SLACK = 0.5f;    // units of content past the view that do not count
constexpr float AT_END = 0.01f;  // of the scroll range: an edge reached

}  // namespace

bool ScrollHint::MoreBeyond(Edge edge) const {
    if (!view || !view->content) return false;
    const Vector2 viewSize = (view->viewport ? *view->viewport : view->GetNode()).Size();
    const Vector2 contentSize = view->content->Size();
    const Vector2 at = view->NormalizedPosition();
    const bool across = contentSize.x > viewSize.x + SLACK;
    const bool down = contentSize.y > viewSize.y + SLACK;
    // The position runs from 0 to 1 on each axis, x from the left and y from the bottom, so Top
    // tests for y near 1. Content 400 wide in a view of 300 has more on both sides at x 0.5, but
    // only on the right at x 0.
    switch (edge) {
        case Left: return across && at.x > AT_END;
        case Right: return across && at.x < 1.0f - AT_END;
        case Top: return down && at.y < 1.0f - AT_END;
        default: return down && at.y > AT_END;
    }
}

void ScrollHint::LateUpdate(float) {
    for (int edge = Left; edge <= Bottom; ++edge)
        if (Node* marker = markers[edge].Get()) marker->SetActive(MoreBeyond(static_cast<Edge>(edge)));
}

void ScrollHint::RemapReferences(const CloneMap& map) {
    map.Remap(view);
    for (Ref<Node>& marker : markers) map.Remap(marker);
}

void ScrollHint::Describe(nlohmann::json& state) const {
    state["left"] = MoreBeyond(Left);
    state["right"] = MoreBeyond(Right);
    state["top"] = MoreBeyond(Top);
    state["bottom"] = MoreBeyond(Bottom);
}

}  // namespace Orvane
