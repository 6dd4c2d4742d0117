#include "shell/SceneKeyRule.h"

#include "platform/scene/Component.h"
#include "platform/scene/Stage.h"
#include "shell/DialogController.h"

namespace Orvane {

bool SceneKeyRule::Fires(const Component& owner, bool useKeyCode, KeyEvent::Key keyCode) {
    Stage* stage = owner.GetStage();
    if (!useKeyCode || !stage) return false;
    const DialogController* controller = DialogController::instance.Get();
    if (controller && controller->IsDialogShowing()) return false;
    return stage->TakeKeyDown(keyCode);
}

}  // namespace Orvane
