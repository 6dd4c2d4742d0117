#include "screens/TeachOfferDialog.h"

#include "course/CPlayerPrefs.h"
#include "course/Utils.h"
#include "recognition/OwnPatterns.h"
#include "shell/DialogController.h"

namespace Orvane {

bool TeachOfferDialog::IsDue() {
    return Utils::GetTotalScore() > 0 && !CPlayerPrefs::GetBool(OFFERED_KEY) &&
           OwnPatterns::Patterns().empty();
}

void TeachOfferDialog::OfferIfDue() {
    DialogController* dialogs = DialogController::instance.Get();
    if (dialogs && !dialogs->IsDialogShowing() && IsDue()) dialogs->ShowDialog(DialogType::TeachOffer);
}

void TeachOfferDialog::Show() {
    YesNoDialog::Show();
    CPlayerPrefs::SetBool(OFFERED_KEY, true);
}

void TeachOfferDialog::Start() {
    YesNoDialog::Start();
    onYesClick = [] {
        if (DialogController* dialogs = DialogController::instance.Get())
            dialogs->ShowDialog(DialogType::Teach, DialogShow::REPLACE_CURRENT);
    };
}

}  // namespace Orvane
