#pragma once

#include "platform/core/WallClock.h"

namespace Orvane {

// A wall clock that moves only when told: tests and scripted headless runs.
class ManualWallClock final : public WallClock {
public:
    explicit ManualWallClock(double localSecondsSince1970 = 0.0) : now_(localSecondsSince1970) {}

    double LocalSecondsSince1970() const override { return now_; }
    void Set(double localSecondsSince1970) { now_ = localSecondsSince1970; }
    void Advance(double seconds) { now_ += seconds; }

private:
    double now_;
};

}  // namespace Orvane
