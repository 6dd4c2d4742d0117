/*
 * Copies a tree in two passes: the first builds the nodes and components and records each original
 * with its copy, the second redirects handles. The second has to wait for the whole tree, since a
 * handle may point at a part copied later.
 */
#include "platform/scene/Instantiate.h"

#include "platform/scene/CloneMap.h"
#include "platform/scene/Component.h"

namespace Orvane {
namespace {

std::unique_ptr<Node> CopyTree(const Node& original, CloneMap& map) {
    auto copy = std::make_unique<Node>(original.name);
    copy->tag = original.tag;
    copy->anchorMin = original.anchorMin;
    copy->anchorMax = original.anchorMax;
    copy->anchoredPosition = original.anchoredPosition;
    copy->sizeDelta = original.sizeDelta;
    copy->pivot = original.pivot;
    copy->localScale = original.localScale;
    copy->rotation = original.rotation;
    copy->opacity = original.opacity;
    // The node's own flag, not whether its ancestors are active.
    copy->SetActive(original.ActiveSelf());
    map.Add(original, *copy);
    for (auto& component : original.Components()) {
        // The map can hold plain addresses because the copies live on the heap and stay put while
        // the lists grow.
        Component& added = copy->AddComponent(component->Clone());
        map.Add(*component, added);
    }
    for (auto& child : original.Children()) copy->AddChild(CopyTree(*child, map));
    return copy;
}

void RemapTree(Node& node, const CloneMap& map) {
    for (auto& component : node.Components()) component->RemapReferences(map);
    for (auto& child : node.Children()) RemapTree(*child, map);
}

}  // namespace

std::unique_ptr<Node> CloneTree(const Node& original) {
    CloneMap map;
    auto copy = CopyTree(original, map);
    RemapTree(*copy, map);
    return copy;
}

Node& Instantiate(const Node& original, Node& parent, int index) {
    // The clone is complete before it is attached, so components woken on a running stage already
    // see redirected handles.
    return parent.AddChild(CloneTree(original), index);
}

}  // namespace Orvane
