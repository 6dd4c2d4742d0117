/*
 * Implements a tree in which each parent owns its children and each child points back at its
 * parent. Attaching, moving, detaching and activating first bring the links or flags up to date
 * and then call NodeLife::Sync, which therefore sees the new state. Rectangles and transforms are
 * worked out on demand by climbing to the root, so a changed field needs no invalidation but each
 * query costs the depth of the tree. Node space has y upwards and its origin at the pivot.
 */
#include "platform/scene/Node.h"

#include "platform/core/Log.h"
#include "platform/scene/Component.h"
#include "platform/scene/NodeLife.h"
#include "platform/scene/Stage.h"

#include <algorithm>
#include <cassert>
#include <numbers>

namespace Orvane {
namespace {

Vector2 Times(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }

// Negative and too large both mean the end: with 3 children, -1 and 7 give 3, while 1 stays 1. The
// sign is tested before the cast to unsigned.
std::size_t InsertPosition(int index, std::size_t count) {
    return index < 0 || static_cast<std::size_t>(index) > count ? count : static_cast<std::size_t>(index);
}

}  // namespace

Node::Node(std::string name_) : name(std::move(name_)) {}

Node::~Node() = default;

Node& Node::Child(std::size_t index) const {
    assert(index < children_.size());
    return *children_[index];
}

Node& Node::AddChild(std::unique_ptr<Node> child, int index) {
    // The child must be free: neither under a parent nor the root of a stage.
    assert(child && !child->parent_ && !child->stage_);
    // Taken before the move, which leaves child empty.
    Node& added = *child;
    added.parent_ = this;
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(InsertPosition(index, children_.size())),
                     std::move(child));
    NodeLife::Sync(added);
    return added;
}

Node& Node::CreateChild(std::string childName, int index) {
    return AddChild(std::make_unique<Node>(std::move(childName)), index);
}

void Node::SetParent(Node& newParent, int index) {
    assert(parent_ && "a root has no parent to leave");
    // Moving a node under itself or a descendant would make the branch own itself, cut off from
    // the root.
    for (const Node* ancestor = &newParent; ancestor; ancestor = ancestor->parent_)
        assert(ancestor != this && "a node cannot move under itself");
    auto& siblings = parent_->children_;
    auto self = std::find_if(siblings.begin(), siblings.end(), [this](auto& c) { return c.get() == this; });
    // Ownership is taken out first, because erasing a filled slot would destroy this very node.
    std::unique_ptr<Node> owned = std::move(*self);
    siblings.erase(self);
    parent_ = &newParent;
    // May be the same list as siblings, so the position is worked out after the removal: in A, B,
    // C, moving A to 1 under the same parent gives B, A, C.
    auto& children = newParent.children_;
    children.insert(children.begin() + static_cast<std::ptrdiff_t>(InsertPosition(index, children.size())),
                    std::move(owned));
    // Synced once, at the new place: the moment without an owner in the list is never reported.
    NodeLife::Sync(*this);
}

// The caller receives ownership, and dropping the result frees the branch. A root yields null, as
// no parent owns it.
std::unique_ptr<Node> Node::DetachFromParent() {
    if (!parent_) return nullptr;
    auto& siblings = parent_->children_;
    auto self = std::find_if(siblings.begin(), siblings.end(), [this](auto& c) { return c.get() == this; });
    std::unique_ptr<Node> owned = std::move(*self);
    siblings.erase(self);
    parent_ = nullptr;
    NodeLife::Sync(*this);
    return owned;
}

int Node::SiblingIndex() const {
    if (!parent_) return 0;
    auto& siblings = parent_->children_;
    auto self = std::find_if(siblings.begin(), siblings.end(), [this](auto& c) { return c.get() == this; });
    return static_cast<int>(self - siblings.begin());
}

// The index is the final position, counted without the node itself: in A, B, C, moving A to 2
// gives B, C, A. No Sync is needed, since neither the stage nor the active state changes.
void Node::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    auto from = siblings.begin() + SiblingIndex();
    std::unique_ptr<Node> owned = std::move(*from);
    siblings.erase(from);
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(InsertPosition(index, siblings.size())),
                    std::move(owned));
}

// An empty path gives this node. Each segment looks at direct children only and takes the first of
// that name without going back: with two children "a", the path "a/b" searches only the first.
Node* Node::Find(std::string_view path) const {
    const Node* node = this;
    while (node && !path.empty()) {
        std::size_t slash = path.find('/');
        std::string_view segment = path.substr(0, slash);
        // "a/b" leaves "b" for the next round. Without a slash the rest becomes empty, which ends
        // the loop.
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        auto found = std::find_if(node->children_.begin(), node->children_.end(),
                                  [segment](auto& c) { return c->name == segment; });
        node = found == node->children_.end() ? nullptr : found->get();
    }
    return const_cast<Node*>(node);
}

// Depth first, in child order: a match deep under the first child wins over a direct child further
// on. The node itself is not tested.
Node* Node::FindDescendant(std::string_view descendantName) const {
    for (auto& child : children_) {
        if (child->name == descendantName) return child.get();
        if (Node* found = child->FindDescendant(descendantName)) return found;
    }
    return nullptr;
}

std::string Node::PathFromRoot() const { return parent_ ? parent_->PathFromRoot() + "/" + name : name; }

bool Node::ActiveInHierarchy() const {
    for (const Node* node = this; node; node = node->parent_)
        if (!node->activeSelf_) return false;
    return true;
}

void Node::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    NodeLife::Sync(*this);
}

Component& Node::AddComponent(std::unique_ptr<Component> component) {
    assert(component && !component->node_);
    Component& added = *component;
    // Set before Sync, so that lifecycle methods can already reach their node.
    added.node_ = this;
    components_.push_back(std::move(component));
    NodeLife::Sync(added);
    return added;
}

Rect Node::ParentRect() const { return parent_ ? parent_->LocalRect() : Rect{}; }

Vector2 Node::Size() const {
    Rect rect = LocalRect();
    return {rect.width, rect.height};
}

// The inverse of LocalRectIn: the anchors' share of the parent is taken off. In a parent 800 wide
// with anchors from 0 to 1, a width of 760 stores -40.
void Node::SetSize(Vector2 size) {
    Rect parent = ParentRect();
    sizeDelta = size - Times(anchorMax - anchorMin, {parent.width, parent.height});
}

Rect Node::LocalRect() const { return LocalRectIn(ParentRect()); }

Rect Node::LocalRectIn(const Rect& parentRect) const {
    Vector2 size = sizeDelta + Times(anchorMax - anchorMin, {parentRect.width, parentRect.height});
    // The pivot is the origin, so a 100 by 40 node with its pivot at the centre spans -50 to 50
    // and -20 to 20.
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

// The pivot also picks the point between the two anchors: anchors 0 and 1 with pivot 0.5 give the
// middle of the parent.
Vector2 Node::AnchorPoint(const Rect& parentRect) const {
    Vector2 anchor = anchorMin + Times(anchorMax - anchorMin, pivot);
    return parentRect.Min() + Times(anchor, {parentRect.width, parentRect.height});
}

Vector2 Node::LocalPosition() const { return LocalPositionIn(ParentRect()); }

Vector2 Node::LocalPositionIn(const Rect& parentRect) const {
    return AnchorPoint(parentRect) + anchoredPosition;
}

// Solves for anchoredPosition and leaves the anchors alone, so the node still follows its parent's
// later resizing.
void Node::SetLocalPosition(Vector2 position) { anchoredPosition = position - AnchorPoint(ParentRect()); }

Transform2D Node::LocalToParent() const {
    constexpr float RADIANS_PER_DEGREE = std::numbers::pi_v<float> / 180.0f;
    // The rightmost map applies first: scale, then rotation, both about the pivot, then the move
    // into the parent's space.
    return Transform2D::Translation(LocalPosition()) * Transform2D::Rotation(rotation * RADIANS_PER_DEGREE) *
           Transform2D::Scaling(localScale);
}

Transform2D Node::LocalToWorld() const {
    return parent_ ? parent_->LocalToWorld() * LocalToParent() : LocalToParent();
}

void Node::SetWorldPosition(Vector2 world) {
    // LocalPosition is measured in the parent's space, so the world point is taken there first.
    // For a root the two are the same.
    SetLocalPosition(parent_ ? parent_->WorldToLocal(world) : world);
}

Vector2 Node::LocalToDrawing(Vector2 local) const {
    Rect rect = LocalRect();
    // Moves the origin to the top-left corner and flips y: in a rectangle from -50, -20 to 50, 20
    // the pivot lands at 50, 20 and the corner -50, 20 at 0, 0.
    return {local.x - rect.x, rect.y + rect.height - local.y};
}

Stage* Node::GetStage() const {
    const Node* root = this;
    while (root->parent_) root = root->parent_;
    // Only the root's pointer is read, so moving a branch to another tree changes the answer for
    // all its nodes at once.
    return root->stage_;
}

void Destroy(Node& node) {
    if (Stage* stage = node.GetStage()) {
        if (!node.parent_) {
            Log("Destroy: " + node.name + " is a root of the stage and stays");
            return;
        }
        if (!node.destroyQueued_) {
            // Marked so that a second call does not queue the node again. Until the stage works
            // through its queue the node stays in the tree.
            node.destroyQueued_ = true;
            stage->nodesToDestroy_.push_back(node);
        }
        return;
    }
    if (!node.parent_) {
        Log("Destroy: " + node.name + " has no parent; whoever holds it frees it");
        return;
    }
    // The returned owner is dropped at once, so the reference is dead after this statement.
    node.DetachFromParent();  // nothing ran on a tree outside a stage: free it now
}

}  // namespace Orvane
