#pragma once

#include "platform/scene/AnimatorClip.h"
#include "platform/scene/Cloneable.h"
#include "platform/scene/Component.h"

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace Orvane {

// A small state machine of clips. Each state plays its clip; when the clip ends,
// onAnimationEnd(state) is called and the state's `next` state (if any) follows.
// Transitions fire on a trigger or when a bool takes a value, from one state or
// from any (from = ""). A trigger stays set until a transition uses it.
//   animator.AddState("Idle", {});
//   animator.AddState("Show", showClip, "Shown");
//   animator.AddTrigger("show", "", "Show");
class Animator : public Cloneable<Animator> {
public:
    std::string defaultState;  // the first state added unless set
    std::function<void(const std::string& state)> onAnimationEnd;

    void AddState(const std::string& state, AnimatorClip clip, std::string next = {});
    void AddTrigger(const std::string& trigger, std::string from, std::string to);
    void AddBoolTransition(const std::string& parameter, bool value, std::string from, std::string to);

    void SetTrigger(const std::string& trigger);
    void SetBool(const std::string& parameter, bool value);
    bool GetBool(const std::string& parameter) const;

    const std::string& CurrentState() const { return current_; }
    bool IsInState(const std::string& state) const { return current_ == state; }
    // Jumps to a state at once, its clip from the start.
    void Play(const std::string& state);

    void Describe(nlohmann::json& state) const override;

protected:
    void OnEnable() override;
    void Update(float deltaSeconds) override;

private:
    struct State {
        AnimatorClip clip;
        std::string next;
    };
    struct Transition {
        std::string from, to, trigger, parameter;
        bool value = false;
    };

    bool TryTransitions();
    void Sample() const;

    std::map<std::string, State> states_;
    std::vector<Transition> transitions_;
    std::set<std::string> triggers_;
    std::map<std::string, bool> bools_;
    std::string current_;
    float stateTime_ = 0.0f;
    bool ended_ = false;
};

}  // namespace Orvane
