#include "screens/SettingDialog.h"

#include "course/Utils.h"
#include "platform/scene/CloneMap.h"
#include "recognition/OwnPatterns.h"
#include "shell/DialogController.h"

namespace Orvane {

void SettingDialog::Awake() {
    Dialog::Awake();
    if (divButton0) divButton0->onClick = [this] { ChangeDivType(0); };
    if (divButton1) divButton1->onClick = [this] { ChangeDivType(1); };
    if (teachButton) teachButton->onClick = [this] { OpenTeaching(); };
    if (forgetButton) forgetButton->onClick = [this] { AskForget(); };
}

void SettingDialog::Show() {
    Dialog::Show();
    UpdateType();
}

void SettingDialog::UpdateType() {
    const int type = Utils::GetDivisonType();
    if (tickDiv0) tickDiv0->SetActive(type == 0);
    if (tickDiv1) tickDiv1->SetActive(type == 1);
    if (forgetButton)
        forgetButton->interactable = !OwnPatterns::Patterns().empty() || !OwnPatterns::Learned().empty();
}

void SettingDialog::ChangeDivType(int type) {
    PlayClick();
    Utils::SetDivisonType(type);
    UpdateType();
}

void SettingDialog::OpenTeaching() {
    PlayClick();
    if (DialogController* dialogs = DialogController::instance.Get())
        dialogs->ShowDialog(DialogType::Teach, DialogShow::REPLACE_CURRENT);
}

// The settings wait under the question and come back, the forget button updated.
void SettingDialog::AskForget() {
    PlayClick();
    DialogController* dialogs = DialogController::instance.Get();
    if (!dialogs) return;
    dialogs->ShowYesNoDialog(
        "Forget my writing?", "Numbers are read again as at the start.", [] { OwnPatterns::Forget(); },
        nullptr, DialogShow::STACK_CURRENT);
}

void SettingDialog::RemapReferences(const CloneMap& map) {
    Dialog::RemapReferences(map);
    map.Remap(tickDiv0);
    map.Remap(tickDiv1);
    map.Remap(divButton0);
    map.Remap(divButton1);
    map.Remap(teachButton);
    map.Remap(forgetButton);
}

}  // namespace Orvane
