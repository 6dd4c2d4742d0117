#pragma once

#include "platform/scene/Node.h"

#include <memory>

namespace Orvane {

// Templates of the learner settings' dialogs. Node names (the automation
// contract) are listed in docs/automation.md.
class LearnerDialogs {
public:
    LearnerDialogs() = delete;

    // "LearnersDialog": the tiles "LearnerTile_<id>", "NewButton", "ChangeButton",
    // "RemoveButton", "SaveFileButton", "FromFileButton".
    static std::unique_ptr<Node> Learners();
    // "LearnerEditDialog": "NameStep" ("LearnerName", the keys "Key_A".."Key_Z",
    // "EraseKey", "Suggestion_0".., "NextButton"), then "PictureStep"
    // ("Picture_0".., "PictureOkButton").
    static std::unique_ptr<Node> LearnerEdit();
    // "LearnerFilesDialog": "LearnerFile_0".. one per offered file.
    static std::unique_ptr<Node> LearnerFiles();
};

}  // namespace Orvane
