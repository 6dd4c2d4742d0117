/*
 * Sets the frame rate when the scene is created and then watches the back key, quitting the app if
 * no dialog is in the way.
 */
#include "shell/FirstSceneController.h"

#include "platform/scene/Stage.h"
#include "shell/DialogController.h"

namespace Orvane {

void FirstSceneController::Awake() {
    instance = *this;
    if (Stage* stage = GetStage()) stage->SetTargetFrameRate(FRAME_RATE);
}

void FirstSceneController::Update(float) {
    Stage* stage = GetStage();
    if (!stage || !stage->GetKeyDown(KeyEvent::Key::Back)) return;
    const DialogController* dialogs = DialogController::instance.Get();
    // A scene without a dialog controller counts as having no dialog.
    if (!(dialogs && dialogs->IsDialogShowing())) stage->Quit();
}

}  // namespace Orvane
