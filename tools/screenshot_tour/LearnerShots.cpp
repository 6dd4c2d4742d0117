/*
 * Builds the list of tour shots that need several learners or the learner dialogs. Each entry
 * gives a start scene, a step to run on it and the seconds to settle; those extended with Then get
 * a second step that acts on what the first one opened. The steps run later, when TourScreen::Show
 * plays the shot, so the helpers look up the live dialog at that moment and do nothing when it is
 * absent.
 */
#include "LearnerShots.h"

#include "course/SceneIndex.h"
#include "learners/Learners.h"
#include "platform/scene/Stage.h"
#include "platform/services/Translation.h"
#include "screens/LearnerEditDialog.h"
#include "shell/DialogController.h"
#include "shell/GrownUpGate.h"

#include <string>

namespace Orvane {
namespace {

// Two more children beside the first, who becomes "Mia" with a hatted pet.
void AddLearners() {
    // The id is read before any learner is added, so the rename and the picture both go to the
    // learner who was current at the start.
    const std::string first = Learners::Current().id;
    Learners::Rename(first, "Mia");
    Learners::SetPicture(first, "pet:2");
    (void)Learners::Add("Tiger", "colour:blue");
    (void)Learners::Add("Noah", "pet:4");
}

void OpenDialog(DialogType type) {
    if (DialogController* dialogs = DialogController::instance.Get())
        dialogs->ShowDialog(type, DialogShow::REPLACE_CURRENT);
}

// Null when there is no controller, no open dialog, or an open dialog of another type.
GrownUpGate* Gate() {
    DialogController* dialogs = DialogController::instance.Get();
    return dialogs ? dynamic_cast<GrownUpGate*>(dialogs->current.Get()) : nullptr;
}

// Presses without releasing, so the hold goes on through the seconds passed to Then: 0.6 of
// HOLD_SECONDS leaves it part way, HOLD_SECONDS + 0.2 takes it past the end.
void HoldGate(Stage&) {
    if (GrownUpGate* gate = Gate()) gate->hold->OnPointerDown({});
}

LearnerEditDialog* Edit(Stage& stage) {
    Node* node = stage.Find("LearnerEditDialog");
    return node ? node->GetComponent<LearnerEditDialog>() : nullptr;
}

}  // namespace

std::vector<TourShot> LearnerShots() {
    const int home = SceneNumber(SceneIndex::Home);
    const int picker = SceneNumber(SceneIndex::Picker);
    return {
        {"picker", home,
         [picker](Stage& stage) {
             AddLearners();
             stage.LoadScene(picker);
         },
         1.0f},
        {"home_learner_chip", home,
         [home](Stage& stage) {
             AddLearners();
             // Home was already built before this step ran, so it is loaded again to start with
             // the three learners.
             stage.LoadScene(home);
         },
         1.0f},
        TourShot{"gate_holding", home, [](Stage&) { GrownUpGate::Ask(nullptr); }, 1.0f}.Then(
            HoldGate, GrownUpGate::HOLD_SECONDS * 0.6f),
        TourShot{"gate_question", home, [](Stage&) { GrownUpGate::Ask(nullptr); }, 1.0f}.Then(
            HoldGate, GrownUpGate::HOLD_SECONDS + 0.2f),
        {"learners_three", home,
         [](Stage&) {
             AddLearners();
             OpenDialog(DialogType::Learners);
         },
         1.0f},
        TourShot{"learner_new_name", home, [](Stage&) { LearnerEditDialog::Open(""); }, 1.0f}.Then(
            [](Stage& stage) {
                if (LearnerEditDialog* edit = Edit(stage))
                    for (const char* letter : {"M", "I", "A"}) edit->letters->Press(letter);
            },
            0.2f),
        TourShot{"learner_new_picture", home, [](Stage&) { LearnerEditDialog::Open(""); }, 1.0f}.Then(
            [](Stage& stage) {
                if (LearnerEditDialog* edit = Edit(stage)) edit->ShowPictureStep();
            },
            0.3f),
        {"learner_saved", home,
         [](Stage&) {
             // Only the message is shown, with a fixed path, so the picture does not depend on the
             // machine's own folders.
             if (DialogController* dialogs = DialogController::instance.Get())
                 dialogs->ShowOkDialog(
                     Tr("Saved"),
                     Format(Tr("The learner's file is in {0}"), {"/home/mia/.local/share/orvane/Mia.orvane"}),
                     nullptr, DialogShow::REPLACE_CURRENT);
         },
         1.0f},
    };
}

}  // namespace Orvane
