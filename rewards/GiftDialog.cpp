/*
 * Draws a ruby amount when the dialog is shown and credits that same amount on a claim. The amount
 * lives in rewardRuby between the two, so what is displayed is what is paid.
 */
#include "rewards/GiftDialog.h"

#include "course/Utils.h"
#include "platform/core/RandomSource.h"
#include "platform/scene/CloneMap.h"
#include "platform/services/Services.h"
#include "rewards/CurrencyController.h"

#include <nlohmann/json.hpp>

namespace Orvane {

void GiftDialog::Awake() {
    Dialog::Awake();
    if (claimButton) claimButton->onClick = [this] { OnClaimClick(); };
}

void GiftDialog::Show() {
    Dialog::Show();
    rewardRuby = Services::Random().Range(FEWEST_RUBIES, MOST_RUBIES + 1);
    if (reward) reward->text = std::to_string(rewardRuby);
    if (giftBoxAnim) giftBoxAnim->SetTrigger(SHOW_TRIGGER);
}

void GiftDialog::OnClaimClick() {
    PlayClick();
    CurrencyController::CreditBalance(rewardRuby);
    // Must come before UpdateState, which reads the stored day back to decide whether the button
    // stays pressable. The reference may be null, in which case no button is refreshed.
    Utils::SetGotGiftDay(DailyGift::Today());
    if (dailyGift) dailyGift->UpdateState();
    Close();
}

void GiftDialog::RemapReferences(const CloneMap& map) {
    Dialog::RemapReferences(map);
    map.Remap(reward);
    map.Remap(giftBoxAnim);
    map.Remap(claimButton);
    map.Remap(dailyGift);
}

void GiftDialog::Describe(nlohmann::json& state) const {
    Dialog::Describe(state);
    state["rewardRuby"] = rewardRuby;
}

}  // namespace Orvane
