#pragma once

// Stand-in until the achievements land: Check does nothing.
#include <string>

namespace Orvane {

class MyAchievements {
public:
    enum class TaskType { CollectStar = 0, CollectCrown = 1, NoMistake = 2, EarnScore = 3, BuyItem = 4 };
    static MyAchievements& Instance() {
        static MyAchievements achievements;
        return achievements;
    }
    void Check(TaskType, int, bool, const std::string&) {}
};

}  // namespace Orvane
