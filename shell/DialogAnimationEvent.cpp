/*
 * Turns animation ends into calls on the dialog: Awake hooks the animator, the hook compares the
 * ended state's name, and the matching method looks up the dialog above this node.
 */
#include "shell/DialogAnimationEvent.h"

#include "platform/core/Log.h"
#include "platform/scene/Animator.h"
#include "shell/Dialog.h"

namespace Orvane {
namespace {

Dialog* ParentDialog(const Node& node) {
    Node* parent = node.Parent();
    return parent ? parent->GetComponentInParent<Dialog>() : nullptr;
}

}  // namespace

void DialogAnimationEvent::Awake() {
    Animator* animator = GetComponent<Animator>();
    if (!animator) {
        Log("DialogAnimationEvent: no animator on " + GetNode().PathFromRoot());
        return;
    }
    // The two names are read when an animation ends, so a later change to them counts; other
    // states are ignored.
    animator->onAnimationEnd = [this](const std::string& state) {
        if (state == showState)
            OnDialogShowComplete();
        else if (state == hideState)
            OnDialogCloseComplete();
    };
}

void DialogAnimationEvent::OnDialogShowComplete() {
    if (Dialog* dialog = ParentDialog(GetNode())) dialog->OnShowComplete();
}

void DialogAnimationEvent::OnDialogCloseComplete() {
    if (Dialog* dialog = ParentDialog(GetNode())) dialog->OnCloseComplete();
}

}  // namespace Orvane
