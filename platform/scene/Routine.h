#pragma once

namespace Orvane {

// Work that advances with game time and belongs to one component: step
// sequences, one-shot schedules and tweens. The owner ticks it once per frame,
// from the frame after it was started.
class Routine {
public:
    virtual ~Routine() = default;

    // Advances by deltaSeconds; returns false once finished.
    virtual bool Advance(float deltaSeconds) = 0;
    virtual bool IsTween() const { return false; }

    void Cancel() { cancelled_ = true; }
    bool Cancelled() const { return cancelled_; }

    unsigned long startFrame = 0;

private:
    bool cancelled_ = false;
};

}  // namespace Orvane
