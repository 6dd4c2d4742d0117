#include "lesson/GameController.h"

#include "lesson/EndGameDialog.h"
#include "platform/core/Log.h"
#include "platform/services/Analytics.h"
#include "platform/services/Services.h"
#include "rewards/MyAchievements.h"
#include "shell/DialogController.h"

namespace Orvane {

void GameController::PauseClick() {
    timerRunning = false;
    if (DialogController* dialogs = DialogController::instance.Get())
        dialogs->ShowDialog(DialogType::Pause, DialogShow::REPLACE_CURRENT);
}

void GameController::ResumeGame() {
    // The time in the pause dialog does not count.
    lastTime = Now();
    timerRunning = true;
}

void GameController::ShowEndDialog() {
    if (numWrong == 0) MyAchievements::instance().Check(MyAchievements::TaskType::NoMistake, 1, false, {});
    DialogController* dialogs = DialogController::instance.Get();
    Dialog* dialog = dialogs ? dialogs->GetDialog(DialogType::EndGame) : nullptr;
    if (auto* result = dynamic_cast<EndGameDialog*>(dialog)) {
        result->Init(numStar, score_);
        dialogs->ShowDialog(*result, DialogShow::REPLACE_CURRENT);
    } else {
        Log("GameController: no result dialog to show");
    }
    Services::EventLog().LogEvent("End_Game", topicID, lessonIndex);
}

}  // namespace Orvane
