#pragma once

#include "ShellStage.h"

#include "platform/widgets/Button.h"
#include "shell/Dialog.h"
#include "shell/DialogController.h"

#include <memory>
#include <string>

namespace Orvane {

// A running stage with the players and two scenes, each holding a dialog
// controller with the app's dialog templates and bare dialogs (no animator,
// no overlay: they show and close at once) in the Pause and Claim slots.
// Scene 0 is loaded; builds[i] counts the builds of scene i.
class DialogStage : public ShellStage {
protected:
    DialogStage() {
        AddGameMaster();
        bare_->AddComponent<Dialog>();
        bare_->SetActive(false);
        for (int index = 0; index < 2; ++index)
            stage.AddScene([this, index](Node& root) {
                ++builds[index];
                Node& node = root.CreateChild("Dialogs");
                controller = &node.AddComponent<DialogController>();
                controller->baseDialogs = templates.Dialogs().List();
                SetSlot(DialogType::Pause, *bare_);
                SetSlot(DialogType::Claim, *bare_);
            });
        stage.LoadScene(0);
        RunFrames(1);
    }

    void SetSlot(DialogType type, const Node& dialog) {
        const auto index = static_cast<std::size_t>(type);
        if (controller->baseDialogs.size() <= index) controller->baseDialogs.resize(index + 1);
        controller->baseDialogs[index] = dialog;
    }

    // Shown through the controller; the handle answers null once it is gone.
    Ref<Dialog> Show(DialogType type, DialogShow option) {
        Dialog* dialog = controller->GetDialog(type);
        EXPECT_NE(dialog, nullptr);
        if (!dialog) return {};
        Ref<Dialog> handle = *dialog;
        controller->ShowDialog(*dialog, option);
        return handle;
    }

    void PressBack() {
        stage.Key({KeyEvent::Key::Back, true});
        RunFrames(1);
        stage.Key({KeyEvent::Key::Back, false});
    }

    void Click(const Dialog& dialog, const std::string& buttonName) {
        Node* node = dialog.GetNode().FindDescendant(buttonName);
        ASSERT_NE(node, nullptr) << buttonName;
        Button* button = node->GetComponentInChildren<Button>();
        ASSERT_NE(button, nullptr) << buttonName;
        ASSERT_TRUE(button->onClick) << buttonName << " is not bound";
        button->onClick();
    }

    std::size_t Clicks() const {
        std::size_t clicks = 0;
        for (const AudioRecord& record : RecordsOf(AudioRecord::Action::OneShot))
            if (record.clip == "button_click") ++clicks;
        return clicks;
    }

    static constexpr float SHOWN = 0.4f;    // longer than any show animation
    static constexpr float CLOSED = 0.35f;  // longer than any hide animation

    DialogController* controller = nullptr;  // the loaded scene's
    int builds[2] = {0, 0};

private:
    std::unique_ptr<Node> bare_ = std::make_unique<Node>("BareDialog");
};

}  // namespace Orvane
