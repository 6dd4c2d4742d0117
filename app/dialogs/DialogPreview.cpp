/*
 * Finds a dialog by its template's name and has the scene's controller show it. Start feeds the
 * name left in openOnStart to Show, which tries the controller's own slots first and then copies a
 * matching template.
 */
#include "app/dialogs/DialogPreview.h"

#include "platform/core/Log.h"
#include "platform/scene/Instantiate.h"
#include "shell/DialogController.h"

#include <utility>

namespace Orvane {

void DialogPreview::Awake() { instance = *this; }

void DialogPreview::Start() {
    if (openOnStart.empty()) return;
    // Emptied before Show runs, so the preview of a later scene doesn't open the same dialog
    // again.
    Show(std::exchange(openOnStart, {}));
}

bool DialogPreview::Show(std::string_view name) {
    DialogController* controller = DialogController::instance.Get();
    if (!controller) {
        Log("DialogPreview: no dialog controller in this scene");
        return false;
    }
    for (std::size_t type = 0; type < controller->baseDialogs.size(); ++type) {
        // A slot's position is its DialogType number, which the cast below relies on; empty slots
        // are skipped.
        const Node* slot = controller->baseDialogs[type].Get();
        if (slot && slot->name == name) {
            controller->ShowDialog(static_cast<DialogType>(type), DialogShow::REPLACE_CURRENT);
            return true;
        }
    }
    for (const Ref<const Node>& original : templates) {
        if (!original || original->name != name) continue;
        if (auto* dialog = Instantiate(*original, controller->GetNode()).GetComponent<Dialog>()) {
            controller->ShowDialog(*dialog, DialogShow::REPLACE_CURRENT);
            return true;
        }
    }
    Log("DialogPreview: no dialog called " + std::string(name));
    return false;
}

}  // namespace Orvane
