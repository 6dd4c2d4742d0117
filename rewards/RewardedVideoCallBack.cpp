/*
 * Connects one rewarded video to the claim dialog. AddEvents registers three handlers on the
 * current ad and keeps their ids, and each handler ends by calling RemoveEvents, so one call
 * covers one video. Rubies and cooldown wait for the claim button, not the end of the video.
 */
#include "rewards/RewardedVideoCallBack.h"

#include "course/CPlayerPrefs.h"
#include "course/CUtils.h"
#include "platform/core/Log.h"
#include "platform/scene/Stage.h"
#include "platform/services/Analytics.h"
#include "platform/services/Services.h"
#include "rewards/AdController.h"
#include "rewards/ClaimDialog.h"
#include "rewards/CurrencyController.h"
#include "rewards/RewardedVideoButton.h"
#include "shell/ConfigController.h"

#include <nlohmann/json.hpp>

namespace Orvane {

RewardedVideoCallBack* RewardedVideoCallBack::InScene(const Stage& stage) {
    return stage.SceneRoot().GetComponentInChildren<RewardedVideoCallBack>();
}

void RewardedVideoCallBack::AddEvents() {
    // Drops earlier handlers first; otherwise their ids would be overwritten and they could no
    // longer be removed.
    RemoveEvents();
    AdController* ads = AdController::instance.Get();
    if (!ads || !ads->rewardedAd) return;
    RewardedAd& ad = *ads->rewardedAd;
    // Remembers the very ad listened to, so removal does not depend on which ad the controller
    // holds later.
    listenedAd_ = ad;
    earnedId_ = ad.onUserEarnedReward.Add(
        [this](const RewardedAd::Reward& reward) { HandleUserEarnedReward(&reward); });
    closedId_ = ad.onAdClosed.Add([this] { HandleRewardedAdClosed(); });
    failedId_ = ad.onAdFailedToShow.Add(
        [this](const std::string& message) { HandleRewardedAdFailedToShow(message); });
}

void RewardedVideoCallBack::RemoveEvents() {
    // With no ad remembered this does nothing, so repeated calls are fine. The handlers capture
    // this object, which is why OnDestroy also comes here.
    if (RewardedAd* ad = listenedAd_.Get()) {
        ad->onUserEarnedReward.Remove(earnedId_);
        ad->onAdClosed.Remove(closedId_);
        ad->onAdFailedToShow.Remove(failedId_);
    }
    listenedAd_.Reset();
}

void RewardedVideoCallBack::HandleUserEarnedReward(const RewardedAd::Reward*) {
    Log("RewardedVideoCallBack: reward of kind " + std::to_string(CPlayerPrefs::GetInt(LAST_REWARD_TYPE, 0)) +
        " earned");
    ClaimDialog::ShowReward(ConfigController::Config().rewardedVideoAmount, [] {
        // The configuration may have changed while the dialog was open.
        CurrencyController::CreditBalance(ConfigController::Config().rewardedVideoAmount);
        // Set only on a claim, so closing the dialog without claiming starts no cooldown.
        CUtils::SetActionTime(RewardedVideoButton::RUBY_ACTION);
    });
    Services::EventLog().LogEvent(EARNED_EVENT);
    RemoveEvents();
}

void RewardedVideoCallBack::HandleRewardedAdClosed() { RemoveEvents(); }

void RewardedVideoCallBack::HandleRewardedAdFailedToShow(const std::string& message) {
    Log("RewardedVideoCallBack: the video failed to show: " + message);
    RemoveEvents();
}

void RewardedVideoCallBack::Describe(nlohmann::json& state) const { state["listening"] = Listening(); }

}  // namespace Orvane
