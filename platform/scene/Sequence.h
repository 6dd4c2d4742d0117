#pragma once

#include "platform/scene/Routine.h"

#include <functional>
#include <variant>
#include <vector>

namespace Orvane {

// A step sequence: waits and actions in order, run by the component that starts
// it (Component::StartSequence).
//   Sequence().Wait(0.3f).Then([this] { Fade(); }).Wait(0.1f).Then(...)
// Leftover time of a wait carries into the next step, so waits add up exactly.
class Sequence final : public Routine {
public:
    Sequence& Wait(float seconds);
    Sequence& Then(std::function<void()> action);
    // Waits `interval`, runs `body`, and repeats while body returns true; the
    // body runs at most once per frame (an interval of 0 means every frame).
    Sequence& Loop(float interval, std::function<bool()> body);

    bool Advance(float deltaSeconds) override;

private:
    struct WaitStep {
        float seconds;
    };
    struct ActionStep {
        std::function<void()> action;
    };
    struct LoopStep {
        float interval;
        std::function<bool()> body;
    };
    using Step = std::variant<WaitStep, ActionStep, LoopStep>;

    // Runs the current step; false when it needs more time this frame.
    bool RunStep(Step& step, bool& ranLoopBody);

    std::vector<Step> steps_;
    std::size_t next_ = 0;
    double banked_ = 0.0;  // game time not yet spent by a wait
};

}  // namespace Orvane
