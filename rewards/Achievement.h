#pragma once

#include "rewards/Reward.h"

#include <cstdint>
#include <string>

namespace Orvane {

// One goal of the packaged list "tasks", with the learner's progress on it.
// type is the name of a MyAchievements::TaskType value.
struct Achievement {
    std::string id;
    std::string description;
    std::string icon;
    bool isUnlocked = false;
    std::string type;
    std::int32_t totalStep = 1;
    std::int32_t currentStep = 0;
    Reward reward;
};

}  // namespace Orvane
