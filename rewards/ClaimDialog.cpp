/*
 * Offers a ruby reward in a dialog and runs the caller's grant when the claim button is pressed.
 * ShowReward finds the scene's claim dialog, fills it, stores the grant and shows it; ClaimClick
 * later calls that grant and closes the dialog.
 */
#include "rewards/ClaimDialog.h"

#include "platform/core/Log.h"
#include "platform/scene/CloneMap.h"
#include "shell/DialogController.h"

#include <nlohmann/json.hpp>

namespace Orvane {

bool ClaimDialog::ShowReward(std::int32_t amount, std::function<void()> grant) {
    DialogController* controller = DialogController::instance.Get();
    // The cast also gives null when the controller's claim entry is a dialog of another class, so
    // that case is refused like a missing one.
    auto* dialog =
        controller ? dynamic_cast<ClaimDialog*>(controller->GetDialog(DialogType::Claim)) : nullptr;
    if (!dialog) {
        Log("ClaimDialog: no claim dialog in this scene; the reward of " + std::to_string(amount) +
            " is not offered");
        return false;
    }
    dialog->InitReward(0, amount, TITLE);
    // Set before the dialog is shown, so a press finds the grant in place.
    dialog->onClaimClick = std::move(grant);
    controller->ShowDialog(*dialog, DialogShow::OVER_CURRENT);
    return true;
}

void ClaimDialog::Awake() {
    Dialog::Awake();
    if (claimButton) claimButton->onClick = [this] { ClaimClick(); };
}

void ClaimDialog::InitReward(int, std::int32_t amount, const std::string& text) {
    if (titleText) titleText->text = text;
    if (amountText) amountText->text = "x" + std::to_string(amount);
    if (icon) icon->picture = ruby;
}

// A second press while the dialog closes would pay twice.
void ClaimDialog::ClaimClick() {
    if (claimed_) return;
    // Set before the callback runs, so a press that arrives while the grant is still working is
    // refused too.
    claimed_ = true;
    PlayClick();
    if (onClaimClick) onClaimClick();
    Close();
}

void ClaimDialog::RemapReferences(const CloneMap& map) {
    Dialog::RemapReferences(map);
    map.Remap(amountText);
    map.Remap(titleText);
    map.Remap(icon);
    map.Remap(claimButton);
}

void ClaimDialog::Describe(nlohmann::json& state) const {
    Dialog::Describe(state);
    state["amount"] = amountText ? amountText->text : "";
}

}  // namespace Orvane
