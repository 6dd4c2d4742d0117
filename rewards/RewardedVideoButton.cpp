/*
 * Runs the button that starts a rewarded video and shows its cooldown. Update checks the cooldown
 * every frame, setting whether the button can be pressed and what the time label says. Whether a
 * video is loaded is checked only on a press, which either hands over to RewardedVideoCallBack and
 * shows the video or explains with a toast.
 */
#include "rewards/RewardedVideoButton.h"

#include "course/CPlayerPrefs.h"
#include "course/CUtils.h"
#include "platform/core/Log.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Stage.h"
#include "platform/services/Analytics.h"
#include "platform/services/Services.h"
#include "platform/services/Translation.h"
#include "rewards/AdController.h"
#include "rewards/LureSettings.h"
#include "rewards/RewardedVideoCallBack.h"
#include "shell/ConfigController.h"
#include "shell/Sound.h"
#include "shell/Toast.h"

#include <algorithm>
#include <cstdio>
#include <nlohmann/json.hpp>

namespace Orvane {

std::string RewardedVideoButton::FormatRemaining(double seconds) {
    // Beyond a year is no wait this button shows; the bound keeps the cast defined.
    constexpr double LONGEST = 366.0 * 86400.0;
    // Fractions are cut off, so 239.9 seconds reads "03:59". Zero, negative and NaN input all give
    // 0, because none of them compares greater than zero.
    const long long whole = seconds > 0.0 ? static_cast<long long>(std::min(seconds, LONGEST)) : 0;
    const long long hours = whole / 3600;
    const int minutes = static_cast<int>(whole / 60 % 60);
    const int secs = static_cast<int>(whole % 60);
    char text[32];
    // An hour's wait read as "01:40" would look like a minute and a half.
    if (hours > 0)
        std::snprintf(text, sizeof text, "%lld:%02d:%02d", hours, minutes, secs);
    else
        std::snprintf(text, sizeof text, "%02d:%02d", minutes, secs);
    return text;
}

void RewardedVideoButton::Awake() {
    // A button set in the scene data is kept; otherwise the one on this node is used.
    if (!button) button = GetComponent<Button>();
    if (button) button->onClick = [this] { OnClick(); };
}

// Switched off by a grown-up: the button and its time pill are not shown.
void RewardedVideoButton::Start() {
    if (!LureSettings::VideoShown()) GetNode().SetActive(false);
}

bool RewardedVideoButton::IsActionAvailable() const {
    // The period is read from the configuration on each call, so a changed value applies without
    // restarting the scene.
    return CUtils::IsActionAvailable(actionName, ConfigController::Config().rewardedVideoPeriod, true);
}

bool RewardedVideoButton::IsAvailableToShow() const {
    const AdController* ads = AdController::instance.Get();
    return IsActionAvailable() && ads && ads->rewardedAd && ads->rewardedAd->IsLoaded();
}

void RewardedVideoButton::Update(float) {
    const bool available = IsActionAvailable();
    // Follows the cooldown alone, so the button stays pressable with no video loaded and OnClick
    // can then show its notice.
    if (button) button->interactable = available;
    UpdateTimer(available);
}

void RewardedVideoButton::UpdateTimer(bool available) {
    if (!timeTxt) return;
    // The label is emptied once the cooldown is over.
    timeTxt->text = available ? std::string()
                              : FormatRemaining(CUtils::GetActionRemainTime(
                                    actionName, ConfigController::Config().rewardedVideoPeriod));
}

void RewardedVideoButton::OnClick() {
    if (Sound* sound = Sound::instance.Get()) sound->PlayButton();
    if (IsAvailableToShow()) {
        CPlayerPrefs::SetInt(RewardedVideoCallBack::LAST_REWARD_TYPE, rewardType);
        // The listeners must be in place before the video is shown, or its events could pass
        // unheard. Without a callback the video still plays, but no claim dialog follows.
        if (RewardedVideoCallBack* callBack =
                GetStage() ? RewardedVideoCallBack::InScene(*GetStage()) : nullptr)
            callBack->AddEvents();
        else
            Log("RewardedVideoButton: no RewardedVideoCallBack in this scene; the reward will not be "
                "offered");
        // The instance needs no check here because IsAvailableToShow has just found it.
        AdController::instance->ShowRewardedAd();
    } else if (Toast* toast = Toast::instance.Get()) {
        toast->ShowMessage(Tr(NOT_AVAILABLE), NOTICE_SECONDS);
    }
    // Logged for every press, whether or not a video was shown.
    Services::EventLog().LogEvent(CLICK_EVENT);
}

void RewardedVideoButton::RemapReferences(const CloneMap& map) {
    map.Remap(button);
    map.Remap(timeTxt);
}

void RewardedVideoButton::Describe(nlohmann::json& state) const {
    // Reports the cooldown only, not whether a video is loaded.
    state["available"] = IsActionAvailable();
    state["actionName"] = actionName;
}

}  // namespace Orvane
