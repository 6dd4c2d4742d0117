#include "shell/ButtonReplay.h"

#include "course/CUtils.h"
#include "platform/services/Translation.h"
#include "shell/DialogController.h"

#include <string>

namespace Orvane {

void ButtonReplay::OnButtonClick() {
    MyButton::OnButtonClick();
    DialogController* controller = DialogController::instance.Get();
    if (!showConfirmDialog || !controller) {
        Replay();
        return;
    }
    // The question may outlive this button's scene only by a frame; the
    // handle keeps a late answer from reaching a destroyed button.
    Ref<ButtonReplay> self = *this;
    controller->ShowYesNoDialog(
        "", Tr(CONFIRM_MESSAGE),
        [self] {
            if (ButtonReplay* replay = self.Get()) replay->Replay();
        },
        nullptr, DialogShow::STACK_CURRENT);
}

void ButtonReplay::Replay() { CUtils::ReloadScene(useScreenFader); }

}  // namespace Orvane
