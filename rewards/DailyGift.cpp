/*
 * Decides whether today's gift is still open and leads from the home screen button to the gift
 * dialog. Start hides the node when the settings do not show gifts; otherwise UpdateState compares
 * the stored claim day with today and sets the button to match. The dialog gets a reference back,
 * through which a claim refreshes the button.
 */
#include "rewards/DailyGift.h"

#include "course/CUtils.h"
#include "course/Utils.h"
#include "platform/scene/CloneMap.h"
#include "rewards/GiftDialog.h"
#include "rewards/LureSettings.h"
#include "shell/DialogController.h"
#include "shell/Sound.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace Orvane {

// Whole days only, so every moment of a day gives the same number: 19999.25 and 19999.75 both
// become 19999.
int DailyGift::Today() { return static_cast<int>(std::floor(CUtils::GetCurrentTimeInDays())); }

void DailyGift::Awake() {
    if (!button) button = GetComponent<Button>();
    if (!animator) animator = GetComponent<Animator>();
    if (button) button->onClick = [this] { OnButtonClick(); };
}

void DailyGift::Start() {
    if (!LureSettings::GiftShown()) {
        GetNode().SetActive(false);
        return;
    }
    UpdateState();
    if (hasGift && animator) animator->SetTrigger(SHOW_TRIGGER);
}

void DailyGift::UpdateState() {
    // Tests for a different day, not a later one, so a stored day ahead of today also leaves the
    // gift open.
    hasGift = Utils::GetGotGiftDay() != Today();
    if (button) button->interactable = hasGift;
}

void DailyGift::OnButtonClick() {
    if (Sound* sound = Sound::instance.Get()) sound->PlayButton();
    if (animator) animator->SetTrigger(HIDE_TRIGGER);
    DialogController* dialogs = DialogController::instance.Get();
    if (!dialogs) return;
    Dialog* dialog = dialogs->GetDialog(DialogType::DailyGift);
    if (!dialog) return;
    // Set before showing, so that a claim can call UpdateState on this button.
    if (auto* gift = dynamic_cast<GiftDialog*>(dialog)) gift->dailyGift = *this;
    dialogs->ShowDialog(*dialog, DialogShow::REPLACE_CURRENT);
}

void DailyGift::RemapReferences(const CloneMap& map) {
    map.Remap(button);
    map.Remap(animator);
}

void DailyGift::Describe(nlohmann::json& state) const { state["hasGift"] = hasGift; }

}  // namespace Orvane
