/*
 * Decides whether the teaching offer is due, shows it and records it. The total score separates
 * the two offers, each with its own stored flag: IsDue reads the flags, and Show sets the matching
 * one as the dialog appears, whatever the answer will be.
 */
#include "screens/TeachOfferDialog.h"

#include "course/CPlayerPrefs.h"
#include "course/Utils.h"
#include "recognition/OwnPatterns.h"
#include "shell/DialogController.h"

namespace Orvane {
namespace {

// No points yet: the learner has not finished a lesson with a right answer.
bool BeforeAnyLesson() { return Utils::GetTotalScore() == 0; }

}  // namespace

bool TeachOfferDialog::IsDue() {
    // Own patterns or the later offer's flag rule out both offers; the first start's flag counts
    // only while the score is 0.
    if (!OwnPatterns::Patterns().empty() || CPlayerPrefs::GetBool(OFFERED_KEY)) return false;
    if (!BeforeAnyLesson()) return true;
    return offerOnFirstStart && !CPlayerPrefs::GetBool(OFFERED_AT_START_KEY);
}

void TeachOfferDialog::OfferIfDue() {
    DialogController* dialogs = DialogController::instance.Get();
    if (dialogs && !dialogs->IsDialogShowing() && IsDue()) dialogs->ShowDialog(DialogType::TeachOffer);
}

void TeachOfferDialog::Show() {
    const bool firstStart = BeforeAnyLesson();
    if (firstStart && message && !firstStartMessage.empty()) message->text = firstStartMessage;
    YesNoDialog::Show();
    CPlayerPrefs::SetBool(firstStart ? OFFERED_AT_START_KEY : OFFERED_KEY, true);
}

void TeachOfferDialog::Start() {
    YesNoDialog::Start();
    // Captures nothing and finds the controller at the press, so it does not lean on the dialog
    // being replaced.
    onYesClick = [] {
        if (DialogController* dialogs = DialogController::instance.Get())
            dialogs->ShowDialog(DialogType::Teach, DialogShow::REPLACE_CURRENT);
    };
}

}  // namespace Orvane
