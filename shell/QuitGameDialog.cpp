/*
 * Sets the dialog's Yes callback at start so that confirming quits the stage.
 */
#include "shell/QuitGameDialog.h"

#include "platform/scene/Stage.h"

namespace Orvane {

void QuitGameDialog::Start() {
    YesNoDialog::Start();
    onYesClick = [this] { Quit(); };
}

void QuitGameDialog::Quit() {
    if (Stage* stage = GetStage()) stage->Quit();
}

}  // namespace Orvane
