/*
 * Binds the pause dialog's two buttons when it awakes: one resumes the running game, the other
 * loads the home scene, and both then close the dialog.
 */
#include "lesson/PauseDialog.h"

#include "course/CUtils.h"
#include "lesson/GameController.h"
#include "platform/scene/CloneMap.h"

namespace Orvane {

void PauseDialog::Awake() {
    Dialog::Awake();
    if (continueButton) continueButton->onClick = [this] { ContinueClick(); };
    if (homeButton) homeButton->onClick = [this] { HomeClick(); };
}

void PauseDialog::ContinueClick() {
    PlayClick();
    // Without a controller there is nothing to resume, but the dialog still closes.
    if (GameController* controller = GameController::instance.Get()) controller->ResumeGame();
    Close();
}

void PauseDialog::HomeClick() {
    PlayClick();
    CUtils::LoadScene(Orvane::SceneIndex::Home, true);
    Close();
}

void PauseDialog::RemapReferences(const CloneMap& map) {
    Dialog::RemapReferences(map);
    map.Remap(continueButton);
    map.Remap(homeButton);
}

}  // namespace Orvane
