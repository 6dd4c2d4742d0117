#pragma once

#include "platform/core/Ref.h"
#include "platform/scene/Cloneable.h"
#include "platform/services/RewardedAd.h"

#include <string>

namespace Orvane {

class Stage;

// One per scene with a video button: listens to the video the button started
// and offers the rubies once the service reports them earned. The first of
// earned, closed and failed to show ends the listening, so a video that fails
// grants nothing and starts no cooldown.
class RewardedVideoCallBack final : public Cloneable<RewardedVideoCallBack> {
public:
    static constexpr const char* LAST_REWARD_TYPE = "last_reward_type";
    static constexpr const char* EARNED_EVENT = "Reward video earned: Ruby";

    // The current scene's, or null.
    static RewardedVideoCallBack* InScene(const Stage& stage);

    // Listens to AdController::instance's current video.
    void AddEvents();
    void RemoveEvents();
    bool Listening() const { return listenedAd_.Get() != nullptr; }

    // The claim dialog for the configured amount: its claim button credits the
    // rubies and starts the cooldown. reward is null when no video ran.
    void HandleUserEarnedReward(const RewardedAd::Reward* reward);
    void HandleRewardedAdClosed();
    void HandleRewardedAdFailedToShow(const std::string& message);

    void Describe(nlohmann::json& state) const override;

protected:
    void OnDestroy() override { RemoveEvents(); }

private:
    Ref<RewardedAd> listenedAd_;
    int earnedId_ = 0, closedId_ = 0, failedId_ = 0;
};

}  // namespace Orvane
