/*
 * Lets the user pick one of two division styles. A button click stores 0 or 1 through Utils, and
 * the ticks are then set from the value read back, as they are whenever the dialog is shown.
 */
#include "course/screens/SettingDialog.h"

#include "course/Utils.h"
#include "platform/CloneMap.h"

namespace Orvane {

void SettingDialog::Awake() {
    Dialog::Awake();
    if (divButton0) divButton0->onClick = [this] { ChangeDivType(0); };
    if (divButton1) divButton1->onClick = [this] { ChangeDivType(1); };
}

void SettingDialog::Show() {
    Dialog::Show();
    UpdateType();
}

void SettingDialog::UpdateType() {
    const int type = Utils::GetDivisonType();
    // Any stored value other than 0 or 1 leaves both ticks off.
    if (tickDiv0) tickDiv0->SetActive(type == 0);
    if (tickDiv1) tickDiv1->SetActive(type == 1);
}

void SettingDialog::ChangeDivType(int type) {
    PlayClick();
    Utils::SetDivisonType(type);
    UpdateType();
}

void SettingDialog::RemapReferences(const CloneMap& map) {
    Dialog::RemapReferences(map);
    map.Remap(tickDiv0);
    map.Remap(tickDiv1);
    map.Remap(divButton0);
    map.Remap(divButton1);
}

}  // namespace Orvane
