#pragma once

#include "platform/core/Ref.h"
#include "platform/scene/Component.h"

#include <functional>

namespace Orvane {

// One-shot delayed tasks. The wait belongs to the component it runs on: when
// that component is destroyed or deactivated first, the task never runs.
class Timer {
public:
    using Task = std::function<void()>;

    Timer() = delete;

    // The component that ran the last scheduled task.
    static inline Ref<Component> behaviour;

    // Runs task after delay seconds of game time (0: in the next frame).
    static void Schedule(Component& _behaviour, float delay, Task task);
};

}  // namespace Orvane
