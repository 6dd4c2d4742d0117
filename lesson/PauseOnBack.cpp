/*
 * On each update, passes a back key that SceneKeyRule lets through to the current GameController
 * as a pause click, and does nothing while there is no controller.
 */
#include "lesson/PauseOnBack.h"

#include "lesson/GameController.h"
#include "shell/SceneKeyRule.h"

namespace Orvane {

void PauseOnBack::Update(float) {
    GameController* controller = GameController::instance.Get();
    if (controller && SceneKeyRule::Fires(*this, true, KeyEvent::Key::Back)) controller->PauseClick();
}

}  // namespace Orvane
