/*
 * Gives a component its enabled state and its routines. Every start method ends in Adopt, which
 * stamps the routine with the current frame and stores it, and AdvanceRoutines later steps the
 * list and drops what has finished or been cancelled. Changes of the enabled flag go through
 * NodeLife, and destruction is only queued on the stage.
 */
#include "platform/scene/Component.h"

#include "platform/core/Log.h"
#include "platform/scene/IDragHandler.h"
#include "platform/scene/IPointerHandler.h"
#include "platform/scene/NodeLife.h"
#include "platform/scene/Sequence.h"
#include "platform/scene/Stage.h"
#include "platform/scene/Tween.h"

#include <algorithm>

namespace Orvane {

// Members left out here take their defaults, destroyQueued_ included, so a copy of a component
// awaiting destruction is not marked itself.
Component::Component(const Component& other) : Trackable(other), enabled_(other.enabled_) {}

Component::~Component() = default;

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (node_) NodeLife::Sync(*this);
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && node_ && node_->GetStage() && node_->ActiveInHierarchy();
}

bool Component::IsRaycastTarget() const {
    return enabled_ &&
           (dynamic_cast<const IPointerHandler*>(this) || dynamic_cast<const IDragHandler*>(this));
}

RoutineHandle Component::StartSequence(Sequence sequence) {
    return Adopt(std::make_shared<Sequence>(std::move(sequence)));
}

RoutineHandle Component::Schedule(float seconds, std::function<void()> action) {
    return StartSequence(Sequence().Wait(seconds).Then(std::move(action)));
}

RoutineHandle Component::StartTween(Tween tween) { return Adopt(std::make_shared<Tween>(std::move(tween))); }

void Component::StopAllRoutines() {
    // Cancel before clearing: AdvanceRoutines may be walking its own copy of the list and skips
    // only what is marked cancelled.
    for (auto& routine : routines_) routine->Cancel();
    routines_.clear();
}

void Component::StopAllTweens() {
    for (auto& routine : routines_)
        if (routine->IsTween()) routine->Cancel();
    std::erase_if(routines_, [](auto& routine) { return routine->Cancelled(); });
}

RoutineHandle Component::Adopt(std::shared_ptr<Routine> routine) {
    Stage* stage = GetStage();
    // A found stage implies a node, so node_ is safe to follow after the first test. The enabled
    // flag is not asked.
    if (!stage || !node_->ActiveInHierarchy()) {
        Log("Routine not started: " + (node_ ? node_->PathFromRoot() : std::string("a detached component")) +
            " is not active on a stage");
        return {};
    }
    // A routine started in frame 10 is first advanced in frame 11, even when a step of this same
    // component started it.
    routine->startFrame = stage->Clock().Frame();
    routines_.push_back(routine);
    return RoutineHandle(routine);
}

void Component::AdvanceRoutines(float deltaSeconds, unsigned long frame) {
    // A copy: a step may start or stop routines of this component while we walk.
    auto running = routines_;
    for (auto& routine : running) {
        if (routine->Cancelled() || routine->startFrame >= frame) continue;
        if (!routine->Advance(deltaSeconds)) routine->Cancel();
    }
    std::erase_if(routines_, [](auto& routine) { return routine->Cancelled(); });
}

void Destroy(Component& component) {
    Stage* stage = component.GetStage();
    if (!stage) {
        Log("Destroy: a component outside a stage goes with its node");
        return;
    }
    // A repeated call must not queue the component twice.
    if (component.destroyQueued_) return;
    component.destroyQueued_ = true;
    stage->componentsToDestroy_.push_back(component);
}

}  // namespace Orvane
