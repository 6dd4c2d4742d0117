/*
 * Remembers the component, then leaves the wait to that component's own Schedule.
 */
#include "shell/Timer.h"

namespace Orvane {

void Timer::Schedule(Component& _behaviour, float delay, Task task) {
    behaviour = _behaviour;
    _behaviour.Schedule(delay, std::move(task));
}

}  // namespace Orvane
