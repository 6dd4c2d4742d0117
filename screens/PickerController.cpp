/*
 * Lets a learner be picked before the home screen opens. Awake gives each tile's button its
 * learner's id, and Pick switches to that learner, locks the tiles and loads Home.
 */
#include "screens/PickerController.h"

#include "course/CUtils.h"
#include "course/SceneIndex.h"
#include "learners/Learners.h"
#include "platform/core/Log.h"
#include "platform/scene/CloneMap.h"
#include "shell/Sound.h"

namespace Orvane {

bool PickerController::IsWanted() { return Learners::All().size() >= 2; }

void PickerController::Awake() {
    BaseController::Awake();
    // The id is copied here, so tiles must have their learnerId before Awake.
    for (Tile& tile : tiles)
        if (tile.button) tile.button->onClick = [this, id = tile.learnerId] { Pick(id); };
}

void PickerController::Pick(const std::string& learnerId) {
    if (Sound* sound = Sound::instance.Get()) sound->PlayButton();
    // A failed switch is only logged; Home opens all the same.
    if (!Learners::Switch(learnerId)) Log("PickerController: no learner " + learnerId + " to switch to");
    for (Tile& tile : tiles)
        if (tile.button) tile.button->interactable = false;  // one press, one scene change
    CUtils::LoadScene(SceneIndex::Home, true);
}

void PickerController::RemapReferences(const CloneMap& map) {
    for (Tile& tile : tiles) map.Remap(tile.button);
}

}  // namespace Orvane
