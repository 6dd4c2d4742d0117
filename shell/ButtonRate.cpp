/*
 * Runs the base click handling, then hands over to GameRating.
 */
#include "shell/ButtonRate.h"

#include "shell/GameRating.h"

namespace Orvane {

void ButtonRate::OnButtonClick() {
    MyButton::OnButtonClick();
    GameRating::RateGame();
}

}  // namespace Orvane
