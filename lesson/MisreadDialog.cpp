/*
 * Passes a drawing from Offer to the dialog through a single static slot. Offer fills the slot and
 * asks for the dialog, Show copies it into the widgets, and OnYesClick empties it and confirms the
 * drawing.
 */
#include "lesson/MisreadDialog.h"

#include "platform/scene/CloneMap.h"
#include "platform/services/Translation.h"
#include "recognition/OwnPatterns.h"
#include "shell/DialogController.h"

#include <string>
#include <utility>

namespace Orvane {
namespace {

// What the card shows next; one card is open at a time.
struct Offered {
    // Below 0 means nothing is on offer; OnYesClick tests for it.
    int digit = -1;
    CanonicalDigit::Strokes strokes;
};

Offered& Pending() {
    static Offered offered;
    return offered;
}

}  // namespace

void MisreadDialog::Offer(int digit, const CanonicalDigit::Strokes& strokes) {
    DialogController* dialogs = DialogController::instance.Get();
    if (!dialogs || strokes.empty()) return;
    // Filled before the dialog is requested, because Show takes its contents from here.
    Pending() = {digit, strokes};
    dialogs->ShowDialog(DialogType::Misread);
}

void MisreadDialog::Show() {
    const Offered& offered = Pending();
    const std::string digit = std::to_string(offered.digit);
    if (title) title->text = Format(Tr("Is this your {0}?"), {digit});
    if (printed) printed->text = digit;
    if (drawing) drawing->strokes = offered.strokes;
    YesNoDialog::Show();
}

void MisreadDialog::OnYesClick() {
    // Taking the offer out of the slot means a second Yes finds -1 and confirms nothing.
    Offered offered = std::exchange(Pending(), {});
    if (offered.digit >= 0) OwnPatterns::Confirm(offered.digit, offered.strokes);
    YesNoDialog::OnYesClick();
}

void MisreadDialog::RemapReferences(const CloneMap& map) {
    YesNoDialog::RemapReferences(map);
    map.Remap(drawing);
    map.Remap(printed);
}

}  // namespace Orvane
