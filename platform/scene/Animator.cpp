/*
 * Runs a state machine whose states each sample a clip onto nodes below the animator's own.
 * Triggers, bools and Update all go through TryTransitions, which enters a state through Play.
 * Update then advances the time, samples the tracks and, at the end of a clip that does not loop,
 * moves on to the next state.
 */
#include "platform/scene/Animator.h"

#include "platform/core/Log.h"
#include "platform/scene/Node.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace Orvane {

void Animator::AddState(const std::string& state, AnimatorClip clip, std::string next) {
    states_[state] = {std::move(clip), std::move(next)};
    if (defaultState.empty()) defaultState = state;
}

void Animator::AddTrigger(const std::string& trigger, std::string from, std::string to) {
    transitions_.push_back({std::move(from), std::move(to), trigger, {}, false});
}

void Animator::AddBoolTransition(const std::string& parameter, bool value, std::string from, std::string to) {
    transitions_.push_back({std::move(from), std::move(to), {}, parameter, value});
}

// Triggers and bools act at once when the animator runs, so a state check
// right after SetTrigger already sees the new state.
void Animator::SetTrigger(const std::string& trigger) {
    triggers_.insert(trigger);
    if (IsActiveAndEnabled()) TryTransitions();
}

void Animator::SetBool(const std::string& parameter, bool value) {
    bools_[parameter] = value;
    if (IsActiveAndEnabled()) TryTransitions();
}

bool Animator::GetBool(const std::string& parameter) const {
    // A bool that was never set reads as false, so a transition waiting for false can fire before
    // any SetBool.
    auto found = bools_.find(parameter);
    return found != bools_.end() && found->second;
}

void Animator::Play(const std::string& state) {
    if (!states_.contains(state)) {
        Log("Animator on " + GetNode().PathFromRoot() + ": no state " + state);
        return;
    }
    current_ = state;
    stateTime_ = 0.0f;
    ended_ = false;
    Sample();
}

bool Animator::TryTransitions() {
    // The first match in the order added wins, and one call takes at most one transition.
    for (const Transition& transition : transitions_) {
        if (!transition.from.empty() && transition.from != current_) continue;
        if (!transition.trigger.empty()) {
            // Erasing both tests and uses up the trigger; it comes after the from check, so a
            // trigger that does not fit the current state stays set.
            if (!triggers_.erase(transition.trigger)) continue;
        } else if (GetBool(transition.parameter) != transition.value || transition.to == current_) {
            continue;
        }
        Play(transition.to);
        return true;
    }
    return false;
}

void Animator::OnEnable() {
    if (!defaultState.empty()) Play(defaultState);
    TryTransitions();
}

void Animator::Update(float deltaSeconds) {
    TryTransitions();
    auto found = states_.find(current_);
    if (found == states_.end()) return;
    const State& state = found->second;
    stateTime_ += deltaSeconds;
    float length = state.clip.Length();
    // With a length of 2 s, a time of 2.25 wraps to 0.25; zero is excluded because fmod would give
    // NaN.
    if (state.clip.loop && length > 0.0f) stateTime_ = std::fmod(stateTime_, length);
    Sample();
    if (ended_ || state.clip.loop || stateTime_ < length) return;
    // Set before Play, which clears it again for the next state.
    ended_ = true;
    std::string finished = current_;
    bool hasClip = !state.clip.tracks.empty();
    if (!state.next.empty()) Play(state.next);
    // Called last with the saved name, so the callback already finds the next state current;
    // states without tracks end silently.
    if (hasClip && onAnimationEnd) onAnimationEnd(finished);
}

void Animator::Sample() const {
    auto found = states_.find(current_);
    if (found == states_.end()) return;
    for (const AnimatorClip::Track& track : found->second.clip.tracks) {
        Node* target = track.targetPath.empty() ? &GetNode() : GetNode().Find(track.targetPath);
        if (!target || !track.apply) continue;
        float local = stateTime_ - track.delay;
        // With delay 0.5 and duration 2, a state time of 1.5 gives t = 0.5; a track without
        // duration jumps from 0 to 1 once its delay is over.
        float t = track.duration <= 0.0f ? (local >= 0.0f ? 1.0f : 0.0f)
                                         : std::clamp(local / track.duration, 0.0f, 1.0f);
        track.apply(*target, Evaluate(track.ease, t));
    }
}

void Animator::Describe(nlohmann::json& state) const {
    state["state"] = current_;
    state["stateTime"] = stateTime_;
}

}  // namespace Orvane
