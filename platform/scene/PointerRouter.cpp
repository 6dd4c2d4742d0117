/*
 * Finds the node under the pointer and carries each press through to its release. Route opens a
 * Track per pointer id on a press, and Move and Release work from the nodes stored there rather
 * than from what lies under the pointer later. Press and drag targets are looked up separately, so
 * a button inside a scrolling list can take the press while the list takes the drag. Targets are
 * held as Refs and resolved at each delivery, since handlers may destroy nodes.
 */
#include "platform/scene/PointerRouter.h"

#include "platform/scene/Component.h"
#include "platform/scene/IDragHandler.h"
#include "platform/scene/IPointerHandler.h"
#include "platform/scene/RectMask.h"

#include <algorithm>
#include <cmath>

namespace Orvane {
namespace {

Node* RaycastTree(Node& node, Vector2 world, const Transform2D& parentToWorld) {
    if (!node.ActiveSelf()) return nullptr;
    // A scale of zero leaves no inverse for the containment test below, and nothing of such a node
    // is visible to hit.
    if (std::fabs(node.localScale.x) < 1e-6f || std::fabs(node.localScale.y) < 1e-6f) return nullptr;
    Transform2D toWorld = parentToWorld * node.LocalToParent();
    // The point is brought into the node's own frame, so rotation and scale need no special care.
    bool inside = node.LocalRect().Contains(toWorld.Inverse().Apply(world));
    auto* mask = node.GetComponent<RectMask>();
    // An enabled mask shuts out its whole subtree. Without one, the children are still tried, as
    // they may stick out of the parent's rectangle.
    if (mask && mask->Enabled() && !inside) return nullptr;
    // Last child first, and children before the node itself: the reverse of the drawing order.
    for (auto child = node.Children().rbegin(); child != node.Children().rend(); ++child)
        if (Node* hit = RaycastTree(**child, world, toWorld)) return hit;
    if (!inside) return nullptr;
    // With no raycast target here the search goes on to whatever lies beneath.
    for (auto& component : node.Components())
        if (component->IsRaycastTarget()) return &node;
    return nullptr;
}

// The nearest node from `from` upwards with a live component implementing Handler.
template <class Handler>
Node* FindHandlerNode(Node* from) {
    for (Node* node = from; node; node = node->Parent())
        for (auto& component : node->Components())
            if (component->IsActiveAndEnabled() && dynamic_cast<Handler*>(component.get())) return node;
    return nullptr;
}

// Calls `call` on every live Handler component of the node; handles guard
// against a handler destroying its neighbours.
template <class Handler, class Call>
void Deliver(const Ref<Node>& target, Call call) {
    Node* node = target.Get();
    if (!node) return;
    // Collected before the first call, because a handler may add or remove components and so
    // change the list being walked.
    std::vector<Ref<Component>> receivers;
    for (auto& component : node->Components())
        if (dynamic_cast<Handler*>(component.get())) receivers.emplace_back(*component);
    for (auto& receiver : receivers) {
        Component* component = receiver.Get();
        if (component && component->IsActiveAndEnabled()) call(*dynamic_cast<Handler*>(component));
    }
}

// The smallest threshold among the node's live drag handlers.
float DragThresholdOf(const Ref<Node>& target) {
    // Starting from the default means that a handler can lower the threshold but not raise it.
    float threshold = IDragHandler::DRAG_THRESHOLD;
    if (Node* node = target.Get())
        for (auto& component : node->Components())
            if (auto* handler = dynamic_cast<IDragHandler*>(component.get());
                handler && component->IsActiveAndEnabled())
                threshold = std::min(threshold, handler->DragThreshold());
    return threshold;
}

}  // namespace

Node* PointerRouter::Raycast(Vector2 position, const std::vector<Node*>& roots) {
    for (auto root = roots.rbegin(); root != roots.rend(); ++root)
        if (Node* hit = RaycastTree(**root, position, Transform2D{})) return hit;
    return nullptr;
}

void PointerRouter::Route(PointerEvent::Type type, int pointerId, Vector2 position,
                          const std::vector<Node*>& roots) {
    if (type == PointerEvent::Type::Press) {
        // A second press with the same id replaces the old track, whose handlers then get no
        // release.
        Track& track = pointers_[pointerId] = Track{};
        track.data = {pointerId, position, position, {}};
        Press(track, roots);
        return;
    }
    auto found = pointers_.find(pointerId);
    if (found == pointers_.end()) return;  // hovering, or a press we dropped
    Track& track = found->second;
    // Must come before the stored position is overwritten: a move from x 100 to x 104 gives a
    // delta of 4.
    track.data.delta = position - track.data.position;
    track.data.position = position;
    if (type == PointerEvent::Type::Move) {
        Move(track);
        return;
    }
    // Taken out of the map first, so the entry is already gone while the release handlers run.
    Track ended = std::move(track);
    pointers_.erase(found);
    Release(ended, roots, type == PointerEvent::Type::Cancel);
}

void PointerRouter::Press(Track& track, const std::vector<Node*>& roots) {
    Node* hit = Raycast(track.data.position, roots);
    track.hit = hit;
    track.press = FindHandlerNode<IPointerHandler>(hit);
    track.drag = FindHandlerNode<IDragHandler>(hit);
    PointerEventData data = track.data;
    Deliver<IDragHandler>(track.drag, [&](IDragHandler& h) { h.OnInitializePotentialDrag(data); });
    Deliver<IPointerHandler>(track.press, [&](IPointerHandler& h) { h.OnPointerDown(data); });
}

void PointerRouter::Move(Track& track) {
    PointerEventData data = track.data;
    if (!track.dragging) {
        // Measured from the press, not from the last move, so slow movement adds up. With a
        // threshold of 10, an offset of (6, 0) does nothing, and (8, 6), at exactly 10, starts the
        // drag.
        if (!track.drag || (data.position - data.pressPosition).Magnitude() < DragThresholdOf(track.drag))
            return;
        track.dragging = true;
        // A node that handles both keeps its press, and can still get a click after the drag.
        if (track.press != track.drag) {  // the drag takes the pointer: no click for the pressed node
            Deliver<IPointerHandler>(track.press, [&](IPointerHandler& h) { h.OnPointerUp(data); });
            track.press.Reset();
        }
        Deliver<IDragHandler>(track.drag, [&](IDragHandler& h) { h.OnBeginDrag(data); });
    }
    // The move that starts the drag also delivers its first OnDrag.
    Deliver<IDragHandler>(track.drag, [&](IDragHandler& h) { h.OnDrag(data); });
}

void PointerRouter::Release(Track& track, const std::vector<Node*>& roots, bool cancelled) {
    PointerEventData data = track.data;
    Deliver<IPointerHandler>(track.press, [&](IPointerHandler& h) { h.OnPointerUp(data); });
    // Hits are tested anew, after OnPointerUp: a click needs the release to resolve to the same
    // handler node as the press, though not to the same child.
    if (!cancelled && track.press &&
        FindHandlerNode<IPointerHandler>(Raycast(data.position, roots)) == track.press.Get())
        Deliver<IPointerHandler>(track.press, [&](IPointerHandler& h) { h.OnPointerClick(data); });
    // Sent on a cancel too, so a begun drag is closed either way.
    if (track.dragging) Deliver<IDragHandler>(track.drag, [&](IDragHandler& h) { h.OnEndDrag(data); });
}

}  // namespace Orvane
