#include "lesson/GameController.h"

namespace Orvane {

void GameController::PauseClick() { timerRunning = false; }

void GameController::ResumeGame() {
    // The time in the pause dialog does not count.
    lastTime = Now();
    timerRunning = true;
}

void GameController::ShowEndDialog() {}

}  // namespace Orvane
