#pragma once

#include "platform/core/Result.h"

#include <string>

namespace Orvane {

// The achievement chains of every kind, as the packaged "tasks" text.
class TaskList {
public:
    // The most stars and crowns the curriculum can give: no chain may ask for more.
    struct Limits {
        int stars = 0;
        int crowns = 0;
    };

    static Result<std::string> Text(const Limits& limits);
};

}  // namespace Orvane
