#pragma once

#include "platform/scene/Node.h"
#include "shell/DialogType.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Orvane {

// Every dialog of the app, listed once: the slot the dialog controller shows it
// by, the builder of its template, and the name of its picture in the screenshot tour, opened as it is
// (empty where the tour shows it with content of its own).
struct DialogEntry {
    DialogType type;
    std::unique_ptr<Node> (*build)();
    std::string_view tourShot;
};

const std::vector<DialogEntry>& DialogRegistry();

}  // namespace Orvane
