#pragma once

#include "platform/core/Ref.h"
#include "platform/scene/Cloneable.h"
#include "shell/Dialog.h"
#include "shell/DialogShow.h"
#include "shell/DialogType.h"

#include <functional>
#include <string>
#include <vector>

namespace Orvane {

// Each scene's dialog manager: makes a fresh dialog from a template whenever
// one is asked for, decides by the show mode what happens to the dialog on
// screen, and keeps the stack of dialogs hidden under another. Dialogs are
// placed under this component's node, so it is a full-screen node drawn above
// the scene's content.
class DialogController final : public Cloneable<DialogController> {
public:
    // The current scene's controller, set when one is created.
    static inline Ref<DialogController> instance;

    // Scene data: templates indexed by DialogType number; empty slots stay null.
    std::vector<Ref<const Node>> baseDialogs;
    // The dialog shown last; once destroyed it counts as none.
    Ref<Dialog> current;
    std::vector<Ref<Dialog>> stackDialogs;

    // A new, not yet shown dialog of the type; null (with a log line) when the
    // list has no template for it.
    Dialog* GetDialog(DialogType type);
    void ShowDialog(DialogType type, DialogShow option = DialogShow::DONT_SHOW_IF_OTHERS_SHOWING);
    void ShowDialog(Dialog& dialog, DialogShow option);
    void ShowYesNoDialog(const std::string& title, const std::string& content,
                         std::function<void()> onYesListener, std::function<void()> onNoListenter,
                         DialogShow option);
    void ShowOkDialog(const std::string& title, const std::string& content,
                      std::function<void()> onOkListener, DialogShow option);

    void CloseCurrentDialog();
    void CloseDialog(DialogType type);
    bool IsDialogShowing() const;
    bool IsDialogShowing(DialogType type) const;

    void OnOneDialogOpened(Dialog& dialog);
    void OnOneDialogClosed(Dialog& dialog);

    void Describe(nlohmann::json& state) const override;

protected:
    void Awake() override;
};

}  // namespace Orvane
