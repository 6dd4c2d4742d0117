/*
 * Runs a cycle of rewarded videos, with the next one requested as soon as the current one closes.
 * Awake starts the service and the first load; from then on the closed event drives
 * CreateAndLoadRewardedAd. Apart from closing, the video's events are just logged, so the
 * earned-reward listener here pays nothing out.
 */
#include "rewards/AdController.h"

#include "platform/core/Log.h"
#include "platform/services/RewardedVideoService.h"
#include "platform/services/Services.h"
#include "shell/ConfigController.h"

namespace Orvane {

std::string AdController::UnitId() {
    const std::string& unit = ConfigController::Config().adUnits.androidRewarded;
    constexpr const char* BLANKS = " \t\r\n\f\v";
    const auto first = unit.find_first_not_of(BLANKS);
    if (first == std::string::npos) return {};
    // The check above guarantees a non-blank character, so the second search cannot fail. For "
    // ab " first is 2 and the last non-blank is 3, giving a length of 3 - 2 + 1 = 2.
    return unit.substr(first, unit.find_last_not_of(BLANKS) - first + 1);
}

void AdController::Awake() {
    // Published before the service check, so callers can reach the controller and ask for a video
    // even when no service is installed.
    instance = *this;
    RewardedVideoService* service = Services::Current().rewardedVideos;
    if (!service) {
        Log("AdController: no rewarded-video service installed; no video will be ready");
        return;
    }
    service->Initialize();
    CreateAndLoadRewardedAd();
}

void AdController::CreateAndLoadRewardedAd() {
    RewardedVideoService* service = Services::Current().rewardedVideos;
    if (!service) return;
    // Usually reached from inside the closing video's own event, so that video is moved aside
    // rather than released. The assignment drops this controller's hold on the one that closed
    // before it.
    closedAd_ = std::move(rewardedAd);
    rewardedAd = service->CreateRewardedAd(UnitId());
    // Listeners go on before LoadAd, so an event raised during that call is not missed.
    Subscribe(*rewardedAd);
    rewardedAd->LoadAd();
}

void AdController::Subscribe(RewardedAd& ad) {
    ad.onAdLoaded += [] { Log("HandleRewardedAdLoaded event received"); };
    ad.onAdFailedToLoad +=
        [](const std::string& why) { Log("HandleRewardedAdFailedToLoad event received: " + why); };
    ad.onAdOpening += [] { Log("HandleRewardedAdOpening event received"); };
    ad.onAdFailedToShow +=
        [](const std::string& why) { Log("HandleRewardedAdFailedToShow event received: " + why); };
    ad.onUserEarnedReward += [](const RewardedAd::Reward& reward) {
        Log("HandleRewardedAdRewarded event received for " + std::to_string(reward.amount) + " " +
            reward.type);
    };
    // The video owns these listeners and goes before this controller does.
    ad.onAdClosed += [this] { HandleRewardedAdClosed(); };
}

void AdController::HandleRewardedAdClosed() {
    Log("HandleRewardedAdClosed event received");
    CreateAndLoadRewardedAd();
}

void AdController::ShowRewardedAd() {
    if (rewardedAd && rewardedAd->IsLoaded())
        rewardedAd->Show();
    else
        Log("Rewarded ad is not ready yet");
}

}  // namespace Orvane
