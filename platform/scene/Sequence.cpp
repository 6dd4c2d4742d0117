/*
 * Runs waits, actions and loops in order against a bank of game time. Advance adds the frame's
 * time, then runs steps from next_ until one needs more, so several short steps can finish in one
 * frame.
 */
#include "platform/scene/Sequence.h"

#include <algorithm>

namespace Orvane {
namespace {

// Frames sum float steps: 42 frames of 1/60 s must count as 0.7 s.
constexpr double TIME_TOLERANCE = 1e-5;

}  // namespace

Sequence& Sequence::Wait(float seconds) {
    steps_.emplace_back(WaitStep{std::max(0.0f, seconds)});
    return *this;
}

Sequence& Sequence::Then(std::function<void()> action) {
    steps_.emplace_back(ActionStep{std::move(action)});
    return *this;
}

Sequence& Sequence::Loop(float interval, std::function<bool()> body) {
    steps_.emplace_back(LoopStep{std::max(0.0f, interval), std::move(body)});
    return *this;
}

bool Sequence::Advance(float deltaSeconds) {
    banked_ += deltaSeconds;
    bool ranLoopBody = false;
    while (next_ < steps_.size()) {
        // Checked between steps, so an action that cancels the sequence stops those after it.
        if (Cancelled()) return false;
        if (!RunStep(steps_[next_], ranLoopBody)) return true;
    }
    return false;
}

bool Sequence::RunStep(Step& step, bool& ranLoopBody) {
    auto spend = [this](float seconds) {
        if (banked_ + TIME_TOLERANCE < seconds) return false;
        // The tolerance can let a wait pass slightly early; the clamp keeps the bank from going
        // negative.
        banked_ = std::max(0.0, banked_ - seconds);
        return true;
    };
    if (auto* wait = std::get_if<WaitStep>(&step)) {
        if (!spend(wait->seconds)) return false;
        ++next_;
    } else if (auto* action = std::get_if<ActionStep>(&step)) {
        ++next_;
        if (action->action) action->action();
    } else if (auto* loop = std::get_if<LoopStep>(&step)) {
        // The flag is tested before any time is spent. With an interval of 0.1 and a frame of
        // 0.25, the body runs once and 0.15 stays banked.
        if (ranLoopBody || !spend(loop->interval)) return false;
        ranLoopBody = true;
        if (!loop->body || !loop->body()) ++next_;
    }
    return true;
}

}  // namespace Orvane
