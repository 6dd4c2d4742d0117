/*
 * Checks the key on the owner's stage, then lets a showing dialog veto it; with no stage or with
 * useKeyCode off, nothing fires.
 */
#include "shell/SceneKeyRule.h"

#include "platform/scene/Component.h"
#include "platform/scene/Stage.h"
#include "shell/DialogController.h"

namespace Orvane {

bool SceneKeyRule::Fires(const Component& owner, bool useKeyCode, KeyEvent::Key keyCode) {
    const Stage* stage = owner.GetStage();
    if (!useKeyCode || !stage || !stage->GetKeyDown(keyCode)) return false;
    const DialogController* controller = DialogController::instance.Get();
    return !(controller && controller->IsDialogShowing());
}

}  // namespace Orvane
