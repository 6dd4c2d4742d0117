/*
 * Keeps the lifecycle callbacks of components in step with the tree they sit in. Sync walks a
 * subtree and compares the awoken_ and live_ flags of its components with what the stage and
 * activity now call for. Teardown makes two passes, so OnDisable has run across the subtree before
 * the first OnDestroy. Flags change before the callback they guard, so a callback that leads back
 * here finds that step already taken.
 */
#include "platform/scene/NodeLife.h"

#include "platform/scene/Component.h"
#include "platform/scene/Node.h"

namespace Orvane {

void NodeLife::Sync(Node& root) {
    // Index loops: a callback may add components or children while we walk.
    for (std::size_t i = 0; i < root.components_.size(); ++i) Sync(*root.components_[i]);
    for (std::size_t i = 0; i < root.children_.size(); ++i) Sync(*root.children_[i]);
}

void NodeLife::Sync(Component& component) {
    Node& node = component.GetNode();
    bool nodeActive = node.GetStage() && node.ActiveInHierarchy();
    if (nodeActive && !component.awoken_) {
        component.awoken_ = true;
        component.Awake();
    }
    // Read after Awake, which may itself have deactivated the node or queued this component for
    // destruction.
    bool shouldBeLive = component.IsActiveAndEnabled() && !component.destroyQueued_;
    if (shouldBeLive && !component.live_) {
        component.live_ = true;
        component.OnEnable();
    } else if (!shouldBeLive && component.live_) {
        component.live_ = false;
        component.OnDisable();
    }
    // Disabling just the component leaves its routines running; they stop when the node is
    // inactive or off the stage.
    if (!node.GetStage() || !node.ActiveInHierarchy()) component.StopAllRoutines();
}

void NodeLife::Teardown(Node& root) {
    DisableTree(root);
    DestroyTree(root);
}

void NodeLife::Teardown(Component& component) {
    if (component.live_) {
        component.live_ = false;
        component.OnDisable();
    }
    // A component that never woke gets no OnDestroy.
    if (component.awoken_) component.OnDestroy();
    component.StopAllRoutines();
    component.EndLife();
}

void NodeLife::DisableTree(Node& node) {
    for (std::size_t i = 0; i < node.components_.size(); ++i) {
        Component& component = *node.components_[i];
        if (!component.live_) continue;
        component.live_ = false;
        component.OnDisable();
    }
    for (std::size_t i = 0; i < node.children_.size(); ++i) DisableTree(*node.children_[i]);
}

void NodeLife::DestroyTree(Node& node) {
    node.EndLife();
    for (std::size_t i = 0; i < node.components_.size(); ++i) Teardown(*node.components_[i]);
    for (std::size_t i = 0; i < node.children_.size(); ++i) DestroyTree(*node.children_[i]);
}

}  // namespace Orvane
