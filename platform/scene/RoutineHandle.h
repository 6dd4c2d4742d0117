#pragma once

#include "platform/scene/Routine.h"

#include <memory>

namespace Orvane {

// Names one running routine so it can be stopped. Answers "not running" once the
// routine has finished, was cancelled, or its owner is gone.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<Routine> routine) : routine_(std::move(routine)) {}

    bool IsRunning() const {
        auto routine = routine_.lock();
        return routine && !routine->Cancelled();
    }
    void Cancel() {
        if (auto routine = routine_.lock()) routine->Cancel();
        routine_.reset();
    }

private:
    std::weak_ptr<Routine> routine_;
};

}  // namespace Orvane
