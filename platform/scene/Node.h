#pragma once

#include "platform/core/Rect.h"
#include "platform/core/Ref.h"
#include "platform/core/Trackable.h"
#include "platform/core/Transform2D.h"
#include "platform/core/Vector2.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Orvane {

class Component;
class Stage;

// One object of a scene: a rectangle placed in its parent's rectangle, an active
// flag, components, and ordered children it owns. Children later in the list
// are drawn above earlier ones and receive the pointer first.
//
// Coordinates: y grows upwards. A node's own frame has its origin at its pivot;
// "world" space is the stage's screen space in logical pixels, origin bottom-left.
// Its rectangle follows the anchors: the size is sizeDelta plus the stretch of
// the anchors over the parent's size, and the pivot sits at anchoredPosition
// from the anchor point (anchors interpolated by the pivot).
class Node final : public Trackable {
public:
    explicit Node(std::string name = "Node");
    ~Node() override;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    std::string name;
    std::string tag;

    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 anchoredPosition;
    Vector2 sizeDelta{100.0f, 100.0f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 localScale{1.0f, 1.0f};
    float rotation = 0.0f;  // degrees, counter-clockwise
    float opacity = 1.0f;   // multiplies everything this node and its descendants draw

    // Hierarchy. An index of -1 (or past the end) means "last".
    Node* Parent() const { return parent_; }
    std::size_t ChildCount() const { return children_.size(); }
    Node& Child(std::size_t index) const;
    const std::vector<std::unique_ptr<Node>>& Children() const { return children_; }
    Node& AddChild(std::unique_ptr<Node> child, int index = -1);
    Node& CreateChild(std::string childName, int index = -1);
    // Moves this node under newParent; its anchored position and size are kept.
    void SetParent(Node& newParent, int index = -1);
    // Takes this node out of its parent and hands over ownership.
    std::unique_ptr<Node> DetachFromParent();

    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(-1); }

    // "a/b/c": child names one level per segment, starting below this node.
    Node* Find(std::string_view path) const;
    // The first descendant (depth-first, this node excluded) with that name.
    Node* FindDescendant(std::string_view descendantName) const;
    // Names from the root down, joined by '/', for logs and automation.
    std::string PathFromRoot() const;

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    // Components: constructed in place; on a node of a running stage the
    // component is created (Awake) and, if active, activated (OnEnable) at once.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        return static_cast<T&>(AddComponent(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    Component& AddComponent(std::unique_ptr<Component> component);
    template <class T>
    T* GetComponent() const {
        for (auto& component : components_)
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (auto& component : components_)
            if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
        return found;
    }
    // This node first, then its descendants depth-first, active or not.
    template <class T>
    T* GetComponentInChildren() const {
        if (T* found = GetComponent<T>()) return found;
        for (auto& child : children_)
            if (T* found = child->GetComponentInChildren<T>()) return found;
        return nullptr;
    }
    // Every match in this node and its descendants, depth-first, active or not.
    template <class T>
    std::vector<T*> GetComponentsInChildren() const {
        std::vector<T*> found = GetComponents<T>();
        for (auto& child : children_)
            for (T* match : child->GetComponentsInChildren<T>()) found.push_back(match);
        return found;
    }
    // This node first, then its ancestors.
    template <class T>
    T* GetComponentInParent() const {
        for (const Node* node = this; node; node = node->parent_)
            if (T* found = node->GetComponent<T>()) return found;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // Geometry.
    Vector2 Size() const;
    void SetSize(Vector2 size);     // adjusts sizeDelta so that Size() == size
    Rect LocalRect() const;         // own rectangle in own frame
    Vector2 LocalPosition() const;  // pivot in the parent's frame
    // The same two for a walk down the tree that holds the parent's LocalRect()
    // already (each of the above asks every ancestor).
    Rect LocalRectIn(const Rect& parentRect) const;
    Vector2 LocalPositionIn(const Rect& parentRect) const;
    void SetLocalPosition(Vector2 position);
    Transform2D LocalToParent() const;
    Transform2D LocalToWorld() const;
    Vector2 LocalToWorld(Vector2 local) const { return LocalToWorld().Apply(local); }
    Vector2 WorldToLocal(Vector2 world) const { return LocalToWorld().Inverse().Apply(world); }
    Vector2 WorldPosition() const { return LocalToWorld({0.0f, 0.0f}); }
    void SetWorldPosition(Vector2 world);
    // A point of the own (y-up, pivot-origin) frame in the drawing frame a
    // component's Draw receives (origin top-left of the rectangle, y down).
    Vector2 LocalToDrawing(Vector2 local) const;

    // The stage whose tree holds this node; null for templates and detached trees.
    Stage* GetStage() const;

private:
    friend class Stage;
    friend class NodeLife;
    friend void Destroy(Node&);

    Rect ParentRect() const;
    Vector2 AnchorPoint(
        const Rect& parentRect) const;  // where anchoredPosition counts from, in the parent's frame

    Node* parent_ = nullptr;
    Stage* stage_ = nullptr;  // set on the roots a stage owns
    bool activeSelf_ = true;
    bool destroyQueued_ = false;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

// Destroys the node with its subtree at the end of the frame (at once for a
// node outside a running stage). Handles answer null from then on.
void Destroy(Node& node);

}  // namespace Orvane
