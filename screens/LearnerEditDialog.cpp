/*
 * Edits a learner in memory and writes to the roster only in Store, so leaving the dialog earlier
 * changes nothing. Open passes the learner's id in, Show loads the starting name and picture from
 * it, and the two steps then change letters->entry and picture. Store uses the same id to decide
 * between adding a learner and changing one.
 */
#include "screens/LearnerEditDialog.h"

#include "learners/Learners.h"
#include "platform/core/Log.h"
#include "platform/scene/CloneMap.h"
#include "platform/services/Translation.h"
#include "screens/LearnerPortrait.h"
#include "shell/DialogController.h"

namespace Orvane {

void LearnerEditDialog::Open(std::string_view id) {
    DialogController* dialogs = DialogController::instance.Get();
    auto* dialog =
        dialogs ? dynamic_cast<LearnerEditDialog*>(dialogs->GetDialog(DialogType::LearnerEdit)) : nullptr;
    if (!dialog) return;
    // Must be set before the dialog is shown, because Show reads it to choose the title and the
    // starting values.
    dialog->learnerId = std::string(id);
    dialogs->ShowDialog(*dialog, DialogShow::STACK_CURRENT);
}

void LearnerEditDialog::Awake() {
    Dialog::Awake();
    if (letters) {
        letters->maxLength = NAME_LENGTH;
        letters->onChanged = [this] {
            if (nextButton) nextButton->interactable = !letters->entry.empty();
        };
    }
    // Each handler keeps its own copy of the name or picture, so it does not depend on the list
    // entry it was made from.
    for (Suggestion& suggestion : suggestions)
        if (suggestion.button)
            suggestion.button->onClick = [this, name = suggestion.name] {
                PlayClick();
                if (letters) letters->SetEntry(name);
            };
    for (PictureChoice& choice : pictures)
        if (choice.button)
            choice.button->onClick = [this, chosen = choice.picture] { ChoosePicture(chosen); };
    if (nextButton) nextButton->onClick = [this] { ShowPictureStep(); };
    if (okButton) okButton->onClick = [this] { Store(); };
}

void LearnerEditDialog::Show() {
    std::string name;
    // Stands unless the roster names another: a new learner, an unknown id and a learner without a
    // picture all start with the first one. Pictures() must therefore not be empty.
    picture = LearnerPortrait::Pictures().front();
    for (const Learner& learner : Learners::All())
        if (learner.id == learnerId) {
            name = learner.name;
            if (!learner.picture.empty()) picture = learner.picture;
        }
    if (title) title->text = learnerId.empty() ? Tr("New learner") : Tr("Change learner");
    if (letters) letters->SetEntry(name);
    // Each showing starts at the name, even if the dialog was left at the picture step.
    if (nameStep) nameStep->SetActive(true);
    if (pictureStep) pictureStep->SetActive(false);
    // Sets the ticks for the picture found above. The argument is the member itself, so the
    // assignment inside changes nothing.
    ChoosePicture(picture);
    Dialog::Show();
}

void LearnerEditDialog::ShowPictureStep() {
    PlayClick();
    if (nameStep) nameStep->SetActive(false);
    if (pictureStep) pictureStep->SetActive(true);
}

// Ticks every choice that matches and clears the others; a picture that is not among the choices
// leaves them all clear.
void LearnerEditDialog::ChoosePicture(const std::string& chosen) {
    picture = chosen;
    for (PictureChoice& choice : pictures)
        if (choice.tick) choice.tick->SetActive(choice.picture == picture);
}

void LearnerEditDialog::Store() {
    PlayClick();
    const std::string name = letters ? letters->entry : "";
    if (learnerId.empty()) {
        Result<std::string> added = Learners::Add(name, picture);
        DialogController* dialogs = DialogController::instance.Get();
        if (!added && dialogs) {
            // The message takes this dialog's place, so the method returns without reaching Close.
            dialogs->ShowOkDialog(Tr("No learner added"), added.ErrorMessage(), nullptr,
                                  DialogShow::REPLACE_CURRENT);
            return;
        }
    } else if (!Learners::Rename(learnerId, name) || !Learners::SetPicture(learnerId, picture)) {
        // Reached when either change is refused; a refused rename also skips the picture. It is
        // only logged, and the dialog closes as usual.
        Log("LearnerEditDialog: learner " + learnerId + " is not on the roster");
    }
    Close();
}

void LearnerEditDialog::RemapReferences(const CloneMap& map) {
    Dialog::RemapReferences(map);
    map.Remap(title);
    map.Remap(nameStep);
    map.Remap(letters);
    for (Suggestion& suggestion : suggestions) map.Remap(suggestion.button);
    map.Remap(nextButton);
    map.Remap(pictureStep);
    for (PictureChoice& choice : pictures) {
        map.Remap(choice.button);
        map.Remap(choice.tick);
    }
    map.Remap(okButton);
}

}  // namespace Orvane
