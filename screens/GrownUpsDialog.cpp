/*
 * Shows a learner's settings as buttons whose labels follow the stored values. The dialog keeps no
 * copy of a choice: a press reads the stored value, writes the next one and has UpdateLabels read
 * it back. AskAndOpen is the way in through the gate, while OpenLearners and OpenReport lead on to
 * another dialog and another scene.
 */
#include "screens/GrownUpsDialog.h"

#include "course/CUtils.h"
#include "course/SceneIndex.h"
#include "lesson/CountdownSetting.h"
#include "platform/scene/CloneMap.h"
#include "platform/services/Translation.h"
#include "rewards/LureSettings.h"
#include "shell/DialogController.h"
#include "shell/GrownUpGate.h"

namespace Orvane {

void GrownUpsDialog::AskAndOpen() {
    // The controller is looked up when the gate calls back, not when it is asked, so a pointer
    // from before the question is not kept across it.
    GrownUpGate::Ask([] {
        if (DialogController* dialogs = DialogController::instance.Get())
            dialogs->ShowDialog(DialogType::GrownUps, DialogShow::REPLACE_CURRENT);
    });
}

void GrownUpsDialog::Awake() {
    Dialog::Awake();
    if (countdownButton) countdownButton->onClick = [this] { NextCountdown(); };
    if (videoButton) videoButton->onClick = [this] { ToggleVideo(); };
    if (giftButton) giftButton->onClick = [this] { ToggleGift(); };
    if (learnersButton) learnersButton->onClick = [this] { OpenLearners(); };
    if (reportButton) reportButton->onClick = [this] { OpenReport(); };
}

void GrownUpsDialog::Show() {
    Dialog::Show();
    // Read afresh at each showing, as the stored choices may have changed since the last one.
    UpdateLabels();
}

void GrownUpsDialog::UpdateLabels() {
    if (countdownText) countdownText->text = CountdownSetting::Label(CountdownSetting::Get());
    if (videoText)
        videoText->text = LureSettings::VideoShown() ? Tr("Video button: on") : Tr("Video button: off");
    if (giftText) giftText->text = LureSettings::GiftShown() ? Tr("Daily gift: on") : Tr("Daily gift: off");
}

void GrownUpsDialog::NextCountdown() {
    PlayClick();
    // Steps on from the stored setting, not from the label, so the label text can be translated
    // freely.
    CountdownSetting::Set(CountdownSetting::Next(CountdownSetting::Get()));
    UpdateLabels();
}

void GrownUpsDialog::ToggleVideo() {
    PlayClick();
    // Stores the opposite of what is stored now; two presses bring back the first state.
    LureSettings::SetVideoShown(!LureSettings::VideoShown());
    UpdateLabels();
}

void GrownUpsDialog::ToggleGift() {
    PlayClick();
    LureSettings::SetGiftShown(!LureSettings::GiftShown());
    UpdateLabels();
}

void GrownUpsDialog::OpenLearners() {
    PlayClick();
    if (DialogController* dialogs = DialogController::instance.Get())
        dialogs->ShowDialog(DialogType::Learners, DialogShow::REPLACE_CURRENT);
}

void GrownUpsDialog::OpenReport() {
    PlayClick();
    // Pressing again would ask for the report scene a second time while the first change is under
    // way.
    if (reportButton) reportButton->interactable = false;  // one press, one scene change
    CUtils::LoadScene(SceneIndex::Report, true);
}

void GrownUpsDialog::RemapReferences(const CloneMap& map) {
    Dialog::RemapReferences(map);
    map.Remap(countdownButton);
    map.Remap(countdownText);
    map.Remap(videoButton);
    map.Remap(videoText);
    map.Remap(giftButton);
    map.Remap(giftText);
    map.Remap(learnersButton);
    map.Remap(reportButton);
}

}  // namespace Orvane
