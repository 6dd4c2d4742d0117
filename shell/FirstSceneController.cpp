#include "shell/FirstSceneController.h"

#include "platform/scene/Stage.h"
#include "shell/DialogController.h"
#include "shell/SceneKeyRule.h"

namespace Orvane {

void FirstSceneController::Awake() {
    instance = *this;
    if (Stage* stage = GetStage()) stage->SetTargetFrameRate(FRAME_RATE);
}

void FirstSceneController::LateUpdate(float) {
    if (!SceneKeyRule::Fires(*this, true, KeyEvent::Key::Back)) return;
    if (DialogController* dialogs = DialogController::instance.Get())
        dialogs->ShowDialog(DialogType::QuitGame, DialogShow::DONT_SHOW_IF_OTHERS_SHOWING);
}

}  // namespace Orvane
