/*
 * Binds the OK button to OnOkClick, which closes the dialog after telling the owner.
 */
#include "shell/OkDialog.h"

#include "platform/scene/CloneMap.h"

namespace Orvane {

void OkDialog::Awake() {
    Dialog::Awake();
    if (okButton) okButton->onClick = [this] { OnOkClick(); };
}

void OkDialog::OnOkClick() {
    PlayClick();
    // Runs before Close, so the callback is called while the dialog has not yet been told to
    // close.
    if (onOkClick) onOkClick();
    PlayClick();
    Close();
}

void OkDialog::RemapReferences(const CloneMap& map) {
    Dialog::RemapReferences(map);
    map.Remap(title);
    map.Remap(message);
    map.Remap(okButton);
}

}  // namespace Orvane
