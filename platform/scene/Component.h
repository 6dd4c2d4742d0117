#pragma once

#include "platform/core/Trackable.h"
#include "platform/core/Vector2.h"
#include "platform/scene/Node.h"
#include "platform/scene/RoutineHandle.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Orvane {

class Canvas;
class CloneMap;
class Routine;
class Sequence;
class Stage;
class Tween;

// Behaviour attached to a node. Lifecycle, on a node of a running stage:
// Awake when created (or when its node first becomes active), OnEnable each time
// it becomes active and enabled, Start once before its first Update, Update and
// LateUpdate every frame while active and enabled, OnDisable when it stops being
// so, OnDestroy when it goes. Outside a stage (templates) nothing runs.
//
// Components are copied for Instantiate through Clone (derive from
// Cloneable<YourType>); fields holding Refs into the copied tree are redirected
// in RemapReferences. Bind callbacks that capture `this` at run time (Awake,
// Start), not in a template: a copied std::function still points at the original.
class Component : public Trackable {
public:
    Component() = default;
    Component(const Component& other);  // copies the fields, not the node, life or routines
    Component& operator=(const Component&) = delete;
    ~Component() override;

    Node& GetNode() const { return *node_; }
    Stage* GetStage() const { return node_ ? node_->GetStage() : nullptr; }
    template <class T>
    T* GetComponent() const {
        return node_->GetComponent<T>();
    }

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled and its node active in the hierarchy: receives updates and input.
    bool IsActiveAndEnabled() const;

    // Delayed work owned by this component: stops when it is destroyed or its
    // node is deactivated. Waits count game time; a wait of 0 ends next frame.
    RoutineHandle StartSequence(Sequence sequence);
    RoutineHandle Schedule(float seconds, std::function<void()> action);
    RoutineHandle StartTween(Tween tween);
    void StopAllRoutines();
    void StopAllTweens();

    virtual std::unique_ptr<Component> Clone() const = 0;
    virtual void RemapReferences(const CloneMap&) {}

    // Drawing in the node's rectangle: origin at its top-left, y down, size in
    // the node's own units. The stage has applied transform and opacity.
    virtual void Draw(Canvas&, Vector2 /*size*/) const {}
    virtual bool Draws() const { return false; }
    // Where in that frame Draw may paint (`canvas` answers text measurements):
    // the stage skips a component whose area lies wholly outside what can be
    // seen, such as the rows of a long list scrolled away. Nothing: anywhere.
    virtual std::optional<Rect> DrawnArea(Canvas& /*canvas*/, Vector2 /*size*/) const { return std::nullopt; }
    // Whether the pointer can hit this component's node.
    virtual bool IsRaycastTarget() const;
    // Named state for automation dumps and tests ("text", "fillAmount" ...).
    virtual void Describe(nlohmann::json&) const {}

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update(float /*deltaSeconds*/) {}
    virtual void LateUpdate(float /*deltaSeconds*/) {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class Node;
    friend class NodeLife;
    friend class Stage;
    friend void Destroy(Component&);

    RoutineHandle Adopt(std::shared_ptr<Routine> routine);
    void AdvanceRoutines(float deltaSeconds, unsigned long frame);

    Node* node_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool live_ = false;  // OnEnable ran, OnDisable not yet
    bool started_ = false;
    bool destroyQueued_ = false;
    std::vector<std::shared_ptr<Routine>> routines_;
};

// Removes the component at the end of the frame.
void Destroy(Component& component);

}  // namespace Orvane
