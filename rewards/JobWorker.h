#pragma once

#include "platform/core/Ref.h"
#include "platform/scene/Cloneable.h"

#include <functional>

namespace Orvane {

// Rebuilds MyAchievements from the packaged list "tasks" and the stored
// records when it starts; put it on a scene before any AchievementTab.
class JobWorker final : public Cloneable<JobWorker> {
public:
    static constexpr const char* TASKS = "tasks";
    static inline Ref<JobWorker> instance;

    static constexpr float SHOW_REWARD_DELAY = 1.0f;

    // Raised by the rate action, when set.
    std::function<void()> onLink2Store;

    // One second from now, the earned-reward path of the scene's
    // RewardedVideoCallBack without any video: the claim dialog for the
    // configured rubies.
    void ShowReward();

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace Orvane
