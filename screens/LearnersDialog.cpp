/*
 * Lists the learners as tiles and passes each button's work on to the edit dialog, the file
 * actions or the roster itself. The id in chosen ties it together: a tile press sets it, and
 * changing, removing and saving act on it. Fill rebuilds the tiles and button states from the
 * current roster, on every Show and every choice. The roster kept from the first Show is compared
 * again in Close to decide whether the scene behind must be reloaded.
 */
#include "screens/LearnersDialog.h"

#include "course/CUtils.h"
#include "learners/Learners.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Instantiate.h"
#include "platform/services/Translation.h"
#include "platform/widgets/Text.h"
#include "screens/LearnerEditDialog.h"
#include "screens/LearnerFileActions.h"
#include "screens/LearnerFilesDialog.h"
#include "screens/LearnerPortrait.h"
#include "shell/DialogController.h"

#include <vector>

namespace Orvane {

void LearnersDialog::Awake() {
    Dialog::Awake();
    if (newButton) newButton->onClick = [this] { AddLearner(); };
    if (changeButton) changeButton->onClick = [this] { ChangeLearner(); };
    if (removeButton) removeButton->onClick = [this] { AskRemove(); };
    if (saveButton) saveButton->onClick = [this] { SaveLearner(); };
    if (fromFileButton) fromFileButton->onClick = [this] { AddFromFile(); };
}

// Also when a message stacked over it closes: the roster may have changed.
void LearnersDialog::Show() {
    // Set once and kept through later calls, because this also runs after stacked dialogs close.
    // Taking it afresh would hide from Close the changes made in between.
    if (!opened_) opened_ = Learners::All();
    // Covers the first opening and the case where the chosen learner was just removed.
    if (!Learners::Has(chosen)) chosen = Learners::Current().id;
    Fill();
    Dialog::Show();
}

void LearnersDialog::Close() {
    // The comparison is with the first opening, so a change undone before closing costs no reload.
    // Without an earlier Show there is no list to compare and nothing is reloaded.
    const bool changed = opened_ && *opened_ != Learners::All();
    Dialog::Close();
    if (changed) CUtils::ReloadScene(true);
}

void LearnersDialog::Fill() {
    if (!tiles || !tileTemplate) return;
    // A pressed tile is among those cleared here while its own click handler is still running, so
    // it must outlive this call.
    for (const auto& child : tiles->Children()) {
        child->SetActive(false);  // out of the rows now; gone at the frame's end
        Destroy(*child);
    }
    const std::vector<Learner> learners = Learners::All();
    for (std::size_t place = 0; place < learners.size(); ++place) {
        const Learner& learner = learners[place];
        Node& tile = Instantiate(*tileTemplate, *tiles);
        tile.name = "LearnerTile_" + learner.id;
        tile.SetActive(true);
        if (auto* portrait = tile.GetComponentInChildren<LearnerPortrait>()) portrait->Show(learner.picture);
        if (Node* name = tile.FindDescendant("Name"))
            name->GetComponent<Text>()->text = ShownName(learner, place);
        if (Node* tick = tile.FindDescendant("Tick")) tick->SetActive(learner.id == chosen);
        // The id is copied into the handler, since the learners vector ends with this method.
        if (auto* button = tile.GetComponentInChildren<Button>())
            button->onClick = [this, id = learner.id] { Choose(id); };
    }
    // With seven learners both ways of adding are open, with eight both are shut. Removing needs
    // at least two.
    if (newButton) newButton->interactable = learners.size() < MAX_LEARNERS;
    if (fromFileButton) fromFileButton->interactable = learners.size() < MAX_LEARNERS;
    if (removeButton) removeButton->interactable = learners.size() > 1;
}

void LearnersDialog::Choose(const std::string& learnerId) {
    PlayClick();
    chosen = learnerId;
    Fill();
}

void LearnersDialog::AddLearner() {
    PlayClick();
    LearnerEditDialog::Open("");
}

void LearnersDialog::ChangeLearner() {
    PlayClick();
    LearnerEditDialog::Open(chosen);
}

// The settings wait under the question; the home screen is built again when
// the child playing now was removed (another one plays now).
void LearnersDialog::AskRemove() {
    PlayClick();
    DialogController* dialogs = DialogController::instance.Get();
    if (!dialogs || !Learners::Has(chosen)) return;
    std::string name;
    // The name is looked up by place, because a learner without one is called by their position:
    // the second is asked about as "Learner 2".
    const std::vector<Learner> learners = Learners::All();
    for (std::size_t place = 0; place < learners.size(); ++place)
        if (learners[place].id == chosen) name = ShownName(learners[place], place);
    // The id is copied when the question is asked, so the answer removes the learner named in it
    // even if chosen has changed by then.
    dialogs->ShowYesNoDialog(
        Format(Tr("Remove {0}?"), {name}), Tr("Everything this learner did on this device is deleted."),
        [id = chosen] {
            // Must be read before Remove, after which Current is another learner.
            const bool current = Learners::Current().id == id;
            if (Learners::Remove(id) && current) CUtils::ReloadScene(true);
        },
        nullptr, DialogShow::STACK_CURRENT);
}

void LearnersDialog::SaveLearner() {
    PlayClick();
    LearnerFileActions::Save(chosen);
}

// Natively the files found are listed; on the web the browser's picker opens.
void LearnersDialog::AddFromFile() {
    PlayClick();
    // With nothing offered there is no list to show, so Add starts at once.
    if (LearnerFileActions::Offered().empty()) {
        LearnerFileActions::Add("");
        return;
    }
    if (DialogController* dialogs = DialogController::instance.Get())
        dialogs->ShowDialog(DialogType::LearnerFiles, DialogShow::STACK_CURRENT);
}

void LearnersDialog::RemapReferences(const CloneMap& map) {
    // The base class maps its own references first. A Ref added to this class needs a line here
    // too, or a clone would go on using the source dialog's node.
    Dialog::RemapReferences(map);
    map.Remap(tiles);
    map.Remap(tileTemplate);
    map.Remap(newButton);
    map.Remap(changeButton);
    map.Remap(removeButton);
    map.Remap(saveButton);
    map.Remap(fromFileButton);
}

}  // namespace Orvane
