#pragma once

#include "platform/core/Ref.h"
#include "platform/scene/Cloneable.h"
#include "platform/scene/Node.h"

#include <string>
#include <string_view>
#include <vector>

namespace Orvane {

// Opens any of the app's dialogs by its template's name ("SettingDialog"):
// the entry of automation, the screenshot tour and the browser tests to
// dialogs the screens do not open yet. Sits beside the scene's dialog
// controller.
class DialogPreview final : public Cloneable<DialogPreview> {
public:
    static inline Ref<DialogPreview> instance;
    // Opened when the next preview starts, then cleared; set from the command
    // line or the page's address before the first scene is built.
    static inline std::string openOnStart;

    // Scene data: every dialog template of the app.
    std::vector<Ref<const Node>> templates;

    // Shows the dialog in place of the current one, through the controller's
    // own slot when it has one; false (with a log line) for an unknown name.
    bool Show(std::string_view name);

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace Orvane
