/*
 * Runs the base click handling, then leaves the rating to the gate's callback.
 */
#include "shell/ButtonRate.h"

#include "shell/GameRating.h"
#include "shell/GrownUpGate.h"

namespace Orvane {

void ButtonRate::OnButtonClick() {
    MyButton::OnButtonClick();
    GrownUpGate::Ask([] { GameRating::RateGame(); });
}

}  // namespace Orvane
