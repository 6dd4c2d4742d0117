#pragma once

#include "platform/core/Ref.h"
#include "platform/scene/Cloneable.h"
#include "platform/scene/Node.h"
#include "shell/Dialog.h"

#include <cstddef>

namespace Orvane {

// "Add a learner from a file" where the device offers files itself (natively:
// the data folder and Downloads): one button per learner file, newest first;
// a press adds that learner. After the message that tells how it went, the
// list closes.
class LearnerFilesDialog final : public Cloneable<LearnerFilesDialog, Dialog> {
public:
    static constexpr std::size_t MAX_FILES = 5;

    // Scene data: the column of buttons, and the inactive button they are copied from.
    Ref<Node> files;
    Ref<const Node> fileTemplate;

    bool picked = false;

    void Show() override;
    void Pick(const std::string& name);

    void RemapReferences(const CloneMap& map) override;
};

}  // namespace Orvane
