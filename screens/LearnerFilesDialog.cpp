/*
 * Lists the offered learner files as buttons, rebuilt at each showing until one is picked. Pick
 * marks the dialog as done and hands the path to LearnerFileActions, whose message is stacked on
 * top; the next Show then closes instead of listing.
 */
#include "screens/LearnerFilesDialog.h"

#include "platform/scene/CloneMap.h"
#include "platform/scene/Instantiate.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"
#include "screens/LearnerFileActions.h"

#include <string>
#include <vector>

namespace Orvane {

// Shown again once the message stacked over it closes: then it is done.
void LearnerFilesDialog::Show() {
    Dialog::Show();
    if (picked) {
        Close();
        return;
    }
    if (!files || !fileTemplate) return;
    for (const auto& child : files->Children()) {
        // Hidden first, so an old row cannot appear beside the new ones while it awaits removal.
        child->SetActive(false);
        Destroy(*child);
    }
    const std::vector<std::string> offered = LearnerFileActions::Offered();
    // With seven files offered, the first five get rows, named LearnerFile_0 to LearnerFile_4.
    for (std::size_t i = 0; i < offered.size() && i < MAX_FILES; ++i) {
        Node& row = Instantiate(*fileTemplate, *files);
        row.name = "LearnerFile_" + std::to_string(i);
        row.SetActive(true);
        // The file's own name: a full path is too long for a child's button.
        const std::string& path = offered[i];
        // Either kind of slash counts: "a/b.txt" is labelled "b.txt".
        const auto slash = path.find_last_of("/\\");
        if (Node* label = row.FindDescendant("Label"))
            label->GetComponent<Text>()->text = slash == std::string::npos ? path : path.substr(slash + 1);
        // The handler copies the full path, since the list it comes from ends with this method.
        if (auto* button = row.GetComponentInChildren<Button>())
            button->onClick = [this, path] { Pick(path); };
    }
}

void LearnerFilesDialog::Pick(const std::string& name) {
    PlayClick();
    // Set before Add, which can put up its message before it returns.
    picked = true;
    LearnerFileActions::Add(name);
}

void LearnerFilesDialog::RemapReferences(const CloneMap& map) {
    Dialog::RemapReferences(map);
    map.Remap(files);
    map.Remap(fileTemplate);
}

}  // namespace Orvane
