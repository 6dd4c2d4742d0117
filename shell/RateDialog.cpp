/*
 * Runs the base Yes handling, which closes the dialog, before asking the grown-up gate.
 */
#include "shell/RateDialog.h"

#include "shell/GameRating.h"
#include "shell/GrownUpGate.h"

namespace Orvane {

void RateDialog::OnYesClick() {
    YesNoDialog::OnYesClick();
    GrownUpGate::Ask([] { GameRating::RateGame(); });
}

}  // namespace Orvane
