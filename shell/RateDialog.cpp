/*
 * Lets the base finish the Yes click, closing included, before the rating starts.
 */
#include "shell/RateDialog.h"

#include "shell/GameRating.h"

namespace Orvane {

void RateDialog::OnYesClick() {
    YesNoDialog::OnYesClick();
    GameRating::RateGame();
}

}  // namespace Orvane
