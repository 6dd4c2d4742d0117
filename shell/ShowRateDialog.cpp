/*
 * Checks for an earlier rating when Show is called, but looks up the dialog controller only once
 * the delay has passed.
 */
#include "shell/ShowRateDialog.h"

#include "shell/DialogController.h"
#include "shell/GameRating.h"
#include "shell/Timer.h"

namespace Orvane {

void ShowRateDialog::Show() {
    if (GameRating::IsGameRated()) return;
    Timer::Schedule(*this, DELAY, [] {
        if (DialogController* controller = DialogController::instance.Get())
            controller->ShowDialog(DialogType::RateGame, DialogShow::REPLACE_CURRENT);
    });
}

}  // namespace Orvane
