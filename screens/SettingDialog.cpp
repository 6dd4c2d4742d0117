/*
 * Binds the settings buttons to stores kept elsewhere: division type, own handwriting, language
 * and reading aloud. The dialog holds no copy of these values; UpdateType reads them back and sets
 * ticks, labels and the forget button, on each Show and after a change made in place. Changing the
 * language reloads the scene instead, and teaching and the grown-ups' part open other dialogs.
 */
#include "screens/SettingDialog.h"

#include "course/CUtils.h"
#include "course/Utils.h"
#include "platform/scene/CloneMap.h"
#include "platform/services/Translation.h"
#include "recognition/OwnPatterns.h"
#include "screens/GrownUpsDialog.h"
#include "shell/DialogController.h"
#include "shell/LanguageSetting.h"
#include "shell/ReadAloud.h"

namespace Orvane {

void SettingDialog::Awake() {
    Dialog::Awake();
    if (divButton0) divButton0->onClick = [this] { ChangeDivType(0); };
    if (divButton1) divButton1->onClick = [this] { ChangeDivType(1); };
    if (teachButton) teachButton->onClick = [this] { OpenTeaching(); };
    if (forgetButton) forgetButton->onClick = [this] { AskForget(); };
    if (languageButton) languageButton->onClick = [this] { NextLanguage(); };
    if (readAloudButton) readAloudButton->onClick = [this] { ToggleReadAloud(); };
    if (grownUpsButton)
        grownUpsButton->onClick = [] {
            PlayClick();
            GrownUpsDialog::AskAndOpen();
        };
}

void SettingDialog::Show() {
    Dialog::Show();
    UpdateType();
}

void SettingDialog::UpdateType() {
    const int type = Utils::GetDivisonType();
    // The two ticks exclude each other, and a type other than 0 or 1 ticks neither.
    if (tickDiv0) tickDiv0->SetActive(type == 0);
    if (tickDiv1) tickDiv1->SetActive(type == 1);
    // Either kind of stored writing is enough to make forgetting possible; with both empty the
    // button is disabled.
    if (forgetButton)
        forgetButton->interactable = !OwnPatterns::Patterns().empty() || !OwnPatterns::Learned().empty();
    // The language is named in its own words, so that its speakers can find it whatever language
    // is on.
    if (languageText) languageText->text = Translation::NativeName(Translation::Language());
    if (readAloudText)
        readAloudText->text = ReadAloud::IsEnabled() ? Tr("Read aloud: on") : Tr("Read aloud: off");
}

void SettingDialog::ChangeDivType(int type) {
    PlayClick();
    // Stored first, as UpdateType takes the ticks from the stored type and not from the argument.
    Utils::SetDivisonType(type);
    UpdateType();
}

void SettingDialog::OpenTeaching() {
    PlayClick();
    // Teaching takes the place of the settings, while the forget question is stacked over them.
    if (DialogController* dialogs = DialogController::instance.Get())
        dialogs->ShowDialog(DialogType::Teach, DialogShow::REPLACE_CURRENT);
}

// The settings wait under the question and come back, the forget button updated.
void SettingDialog::AskForget() {
    PlayClick();
    DialogController* dialogs = DialogController::instance.Get();
    if (!dialogs) return;
    // Only a yes has an effect; the other answer has no handler.
    dialogs->ShowYesNoDialog(
        Tr("Forget my writing?"), Tr("Numbers are read again as at the start."),
        [] { OwnPatterns::Forget(); }, nullptr, DialogShow::STACK_CURRENT);
}

// Every text on screen was made in the old language: the scene is built again.
void SettingDialog::NextLanguage() {
    PlayClick();
    // The choice must come before the reload, or the texts would be built in the old language
    // again.
    LanguageSetting::Choose(LanguageSetting::Next());
    CUtils::ReloadScene(false);
}

void SettingDialog::ToggleReadAloud() {
    PlayClick();
    ReadAloud::SetEnabled(!ReadAloud::IsEnabled());
    UpdateType();
    // Comes after UpdateType because it speaks the label just refreshed: switching on says "Read
    // aloud: on" in the current language, switching off stays silent.
    if (ReadAloud::IsEnabled() && readAloudText) ReadAloud::Say(readAloudText->text);
}

void SettingDialog::RemapReferences(const CloneMap& map) {
    // The base class has references of its own to map. Each Ref used by the handlers or UpdateType
    // must be listed below, or a cloned dialog would change the source's ticks and texts.
    Dialog::RemapReferences(map);
    map.Remap(tickDiv0);
    map.Remap(tickDiv1);
    map.Remap(divButton0);
    map.Remap(divButton1);
    map.Remap(teachButton);
    map.Remap(forgetButton);
    map.Remap(languageButton);
    map.Remap(languageText);
    map.Remap(readAloudButton);
    map.Remap(readAloudText);
    map.Remap(grownUpsButton);
}

}  // namespace Orvane
