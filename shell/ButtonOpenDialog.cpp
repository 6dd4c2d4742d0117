/*
 * Passes a press on to the scene's dialog controller, after the base class's click handling, with
 * the type and show mode set on the button.
 */
#include "shell/ButtonOpenDialog.h"

#include "platform/core/Log.h"
#include "shell/DialogController.h"

#include <nlohmann/json.hpp>

namespace Orvane {

void ButtonOpenDialog::OnButtonClick() {
    MyButton::OnButtonClick();
    if (DialogController* controller = DialogController::instance.Get())
        controller->ShowDialog(dialogType, dialogShow);
    else
        Log("ButtonOpenDialog: no dialog controller in this scene");
}

void ButtonOpenDialog::Describe(nlohmann::json& state) const {
    // Enums go out as their numbers, so DialogType::Ok is written as 1.
    state["dialogType"] = static_cast<int>(dialogType);
    state["dialogShow"] = static_cast<int>(dialogShow);
}

}  // namespace Orvane
