#pragma once

#include "platform/core/Ref.h"
#include "platform/scene/Node.h"
#include "shell/DialogType.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Orvane {

// The templates of every dialog of DialogRegistry(), built once and kept while
// the scenes that copy them are registered. A scene's dialog controller takes
// List(); dialogs without a DialogType (the quit question) are reached by name.
class DialogTemplates {
public:
    DialogTemplates();

    // Indexed by DialogType number; empty slots are null.
    std::vector<Ref<const Node>> List() const;
    // The template whose root is called `name` ("SettingDialog"), or null.
    const Node* Find(std::string_view name) const;
    const std::vector<std::unique_ptr<Node>>& All() const { return all_; }

private:
    std::vector<std::unique_ptr<Node>> all_;
    std::vector<Ref<const Node>> list_;
};

}  // namespace Orvane
