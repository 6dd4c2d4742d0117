/*
 * Turns a request for a dialog into a copy of a template, settles what happens to the dialog on
 * screen, and picks the next current dialog when one closes. GetDialog makes the copy; ShowDialog
 * applies the show mode, hooks the callbacks and calls Show. OnOneDialogClosed runs before the
 * closed dialog is destroyed, so current can still point at it. The lists stackDialogs and
 * underDialogs are both used last in, first out.
 */
#include "shell/DialogController.h"

#include "platform/core/Log.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/Stage.h"
#include "platform/services/ResourceReader.h"
#include "platform/services/Services.h"
#include "platform/widgets/Text.h"
#include "shell/OkDialog.h"
#include "shell/ScreenFader.h"
#include "shell/YesNoDialog.h"

#include <nlohmann/json.hpp>

namespace Orvane {
namespace {

// An empty label is hidden, so a question without a title needs no room for one.
void SetLabel(const Ref<Text>& label, const std::string& text) {
    // A template may leave out a label; its text is then dropped.
    if (!label) return;
    label->text = text;
    label->GetNode().SetActive(!text.empty());
}

}  // namespace

void DialogController::Awake() { instance = *this; }

Dialog* DialogController::GetDialog(DialogType type) {
    const auto index = static_cast<std::size_t>(type);
    // The type's number is the slot: Claim is 9, so the list needs at least ten entries for it. A
    // short list and an empty slot both end as null.
    const Node* original = index < baseDialogs.size() ? baseDialogs[index].Get() : nullptr;
    if (!original) {
        Log("DialogController: no template for dialog type " + std::to_string(index));
        return nullptr;
    }
    Node& copy = Instantiate(*original, GetNode());
    Dialog* dialog = copy.GetComponent<Dialog>();
    if (!dialog) {
        Log("DialogController: the template of dialog type " + std::to_string(index) + " has no Dialog");
        // The copy is already in the scene under this node, so it has to be removed again.
        Destroy(copy);
        return nullptr;
    }
    dialog->dialogType = type;
    return dialog;
}

void DialogController::ShowDialog(DialogType type, DialogShow option) {
    // The teaching screen's boxes read handwriting: its patterns may still be on their way.
    ScreenFader* fader = ScreenFader::instance.Get();
    if (type == DialogType::Teach && fader && Services::Resources().Arriving()) {
        // The request is repeated with the same type and mode once the resources are there. The
        // handle covers the case that this controller is gone by then.
        fader->WhenArrived([self = Ref<DialogController>(*this), type, option] {
            if (DialogController* controller = self.Get()) controller->ShowDialog(type, option);
        });
        return;
    }
    if (Dialog* dialog = GetDialog(type)) ShowDialog(*dialog, option);
}

void DialogController::ShowDialog(Dialog& dialog, DialogShow option) {
    if (Dialog* showing = current.Get()) {
        switch (option) {
            // The listeners set on the new dialog go with it, so the caller's callbacks do not
            // run.
            case DialogShow::DONT_SHOW_IF_OTHERS_SHOWING: Destroy(dialog.GetNode()); return;
            case DialogShow::REPLACE_CURRENT: showing->Close(); break;
            case DialogShow::STACK_CURRENT:
                // With A on screen and B stacked on it, stackDialogs holds A and current becomes
                // B; when B closes, A is popped and shown again.
                stackDialogs.push_back(*showing);
                showing->Hide();
                break;
            case DialogShow::OVER_CURRENT: underDialogs.push_back(*showing); break;
            case DialogShow::SHOW_PREVIOUS: break;
        }
    }
    current = dialog;
    // A dialog coming back had its callbacks added when it was first shown. Adding them again
    // would run OnOneDialogClosed twice for one close and take two dialogs off the stack.
    if (option != DialogShow::SHOW_PREVIOUS) {
        dialog.onDialogOpened.Add([this](Dialog& opened) { OnOneDialogOpened(opened); });
        dialog.onDialogClosed.Add([this](Dialog& closed) { OnOneDialogClosed(closed); });
    }
    dialog.Show();
}

void DialogController::ShowYesNoDialog(const std::string& title, const std::string& content,
                                       std::function<void()> onYesListener,
                                       std::function<void()> onNoListenter, DialogShow option) {
    auto* dialog = dynamic_cast<YesNoDialog*>(GetDialog(DialogType::YesNo));
    if (!dialog) return;
    SetLabel(dialog->title, title);
    SetLabel(dialog->message, content);
    dialog->onYesClick = std::move(onYesListener);
    dialog->onNoClick = std::move(onNoListenter);
    ShowDialog(*dialog, option);
}

void DialogController::ShowOkDialog(const std::string& title, const std::string& content,
                                    std::function<void()> onOkListener, DialogShow option) {
    auto* dialog = dynamic_cast<OkDialog*>(GetDialog(DialogType::Ok));
    if (!dialog) return;
    SetLabel(dialog->title, title);
    SetLabel(dialog->message, content);
    dialog->onOkClick = std::move(onOkListener);
    ShowDialog(*dialog, option);
}

void DialogController::CloseCurrentDialog() {
    if (Dialog* dialog = current.Get()) dialog->Close();
}

void DialogController::CloseDialog(DialogType type) {
    // Looks at the current dialog alone; one of this type that is stacked or lies underneath
    // stays.
    if (Dialog* dialog = current.Get(); dialog && dialog->dialogType == type) dialog->Close();
}

// A dialog still playing its hide animation counts as showing, because current holds until the
// node is destroyed.
bool DialogController::IsDialogShowing() const { return current.Get() != nullptr; }

bool DialogController::IsDialogShowing(DialogType type) const {
    const Dialog* dialog = current.Get();
    return dialog && dialog->dialogType == type;
}

void DialogController::OnOneDialogOpened(Dialog&) {}

void DialogController::OnOneDialogClosed(Dialog& closed) {
    // Entries whose dialog has been destroyed meanwhile are dropped until a living one is found.
    while (!stackDialogs.empty()) {
        Ref<Dialog> previous = stackDialogs.back();
        stackDialogs.pop_back();
        if (Dialog* dialog = previous.Get()) {
            ShowDialog(*dialog, DialogShow::SHOW_PREVIOUS);
            return;
        }
    }
    // Reached with the stack used up. If another dialog has become current, as after a
    // replacement, it keeps that place.
    if (current.Get() == &closed) RestoreUnder();
}

// The newest dialog still on screen under the one that closed becomes current.
void DialogController::RestoreUnder() {
    while (!underDialogs.empty()) {
        Ref<Dialog> under = underDialogs.back();
        underDialogs.pop_back();
        if (Dialog* dialog = under.Get(); dialog && dialog->IsShowing()) {
            // No Show here, since this dialog never left the screen.
            current = *dialog;
            return;
        }
    }
}

void DialogController::Update(float) {
    Stage* stage = GetStage();
    Dialog* top = current.Get();
    if (!stage || !top || !stage->TakeKeyDown(KeyEvent::Key::Back)) return;
    if (top->enableEscape) top->Close();
}

void DialogController::Describe(nlohmann::json& state) const {
    const Dialog* dialog = current.Get();
    state["current"] = dialog ? nlohmann::json(dialog->GetNode().name) : nlohmann::json();
    state["stacked"] = stackDialogs.size();
    state["under"] = underDialogs.size();
}

}  // namespace Orvane
