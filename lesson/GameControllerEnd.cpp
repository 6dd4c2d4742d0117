/*
 * Handles the pause and the end of a lesson. PauseClick and ResumeGame keep paused time out of
 * both the question's countdown and the lesson's length, and ShowEndDialog passes that length with
 * the score and stars to the result dialog. resultGranted_ separates the first showing, which
 * grants and logs, from later ones.
 */
#include "lesson/GameController.h"

#include "lesson/EndGameDialog.h"
#include "platform/core/Log.h"
#include "platform/services/Analytics.h"
#include "platform/services/Services.h"
#include "rewards/MyAchievements.h"
#include "shell/DialogController.h"

#include <utility>

namespace Orvane {

void GameController::PauseClick() {
    // A second call while paused keeps the first start time, and the next line keeps the
    // remembered countdown although timerRunning is already false.
    if (pausedAt_ < 0.0) pausedAt_ = Now();
    pausedCountdown_ = pausedCountdown_ || timerRunning;
    timerRunning = false;
    if (DialogController* dialogs = DialogController::instance.Get())
        dialogs->ShowDialog(DialogType::Pause, DialogShow::REPLACE_CURRENT);
}

// Paused at 100 and resumed at 130, the lesson leaves out 30 seconds; pausedAt_ returns to -1 in
// the same step, so a repeated call adds nothing.
void GameController::ResumeGame() {
    // The lesson's time leaves out the pause too.
    if (pausedAt_ >= 0.0) pausedSeconds_ += Now() - std::exchange(pausedAt_, -1.0);
    if (!pausedCountdown_) return;
    pausedCountdown_ = false;
    // The time in the pause dialog does not count.
    lastTime = Now();
    timerRunning = true;
}

void GameController::ShowEndDialog() {
    const bool grant = !resultGranted_;
    resultGranted_ = true;
    if (grant && numWrong == 0)
        MyAchievements::instance().Check(MyAchievements::TaskType::NoMistake, 1, false, {});
    // Once the result is closed without leaving (the back key), "Ok" brings it back.
    UpdateButtonState(Finish);
    DialogController* dialogs = DialogController::instance.Get();
    Dialog* dialog = dialogs ? dialogs->GetDialog(DialogType::EndGame) : nullptr;
    if (auto* result = dynamic_cast<EndGameDialog*>(dialog)) {
        if (grant)
            result->Init(numStar, score_, checked_,
                         static_cast<float>(Now() - lessonStart_ - pausedSeconds_));
        else
            result->InitGranted(numStar, score_, resultRubies_);
        // Known only once Init has run; kept for a later InitGranted.
        resultRubies_ = result->rubyAmount;
        dialogs->ShowDialog(*result, DialogShow::REPLACE_CURRENT);
    } else {
        Log("GameController: no result dialog to show");
    }
    if (grant) Services::EventLog().LogEvent("End_Game", topicID, lessonIndex);
}

}  // namespace Orvane
