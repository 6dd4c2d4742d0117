/*
 * Binds the two buttons to virtual handlers, so a subclass can change what a press does. Each
 * handler runs its callback if one is set, plays the click and then closes the dialog.
 */
#include "shell/YesNoDialog.h"

#include "platform/scene/CloneMap.h"

namespace Orvane {

void YesNoDialog::Awake() {
    Dialog::Awake();
    if (yesButton) yesButton->onClick = [this] { OnYesClick(); };
    if (noButton) noButton->onClick = [this] { OnNoClick(); };
}

void YesNoDialog::OnYesClick() {
    if (onYesClick) onYesClick();
    PlayClick();
    Close();
}

void YesNoDialog::OnNoClick() {
    if (onNoClick) onNoClick();
    PlayClick();
    Close();
}

void YesNoDialog::RemapReferences(const CloneMap& map) {
    Dialog::RemapReferences(map);
    map.Remap(title);
    map.Remap(message);
    map.Remap(yesButton);
    map.Remap(noButton);
}

}  // namespace Orvane
