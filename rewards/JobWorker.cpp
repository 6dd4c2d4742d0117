#include "rewards/JobWorker.h"

#include "rewards/MyAchievements.h"

namespace Orvane {

void JobWorker::Awake() { instance = *this; }

void JobWorker::Start() {
    MyAchievements& achievements = MyAchievements::instance();
    achievements.LoadFile(TASKS);
    achievements.UpdateData();
}

}  // namespace Orvane
