/*
 * Requests the pause dialog after the base click handling; without a dialog controller nothing
 * opens.
 */
#include "shell/ButtonPause.h"

#include "shell/DialogController.h"

namespace Orvane {

void ButtonPause::OnButtonClick() {
    MyButton::OnButtonClick();
    if (DialogController* controller = DialogController::instance.Get())
        controller->ShowDialog(DialogType::Pause, DialogShow::REPLACE_CURRENT);
}

}  // namespace Orvane
