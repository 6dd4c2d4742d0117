/*
 * Prepares the achievement store when the scene starts and presents a video reward after a delay.
 */
#include "rewards/JobWorker.h"

#include "platform/core/Log.h"
#include "platform/scene/Stage.h"
#include "rewards/MyAchievements.h"
#include "rewards/RewardedVideoCallBack.h"
#include "shell/Timer.h"

namespace Orvane {

void JobWorker::Awake() { instance = *this; }

void JobWorker::Start() {
    MyAchievements& achievements = MyAchievements::instance();
    achievements.LoadFile(TASKS);
    // Must follow LoadFile, which replaces the list that the stored progress is copied into.
    achievements.UpdateData();
}

void JobWorker::ShowReward() {
    Timer::Schedule(*this, SHOW_REWARD_DELAY, [this] {
        // Looked up when the timer fires, so it finds the callback object present then, not when
        // ShowReward was called.
        RewardedVideoCallBack* callBack = GetStage() ? RewardedVideoCallBack::InScene(*GetStage()) : nullptr;
        if (callBack)
            callBack->HandleUserEarnedReward(nullptr);
        else
            Log("JobWorker: no RewardedVideoCallBack in this scene to show the reward");
    });
}

}  // namespace Orvane
