#pragma once

#include "platform/core/Ref.h"
#include "platform/scene/Cloneable.h"
#include "platform/widgets/Button.h"
#include "shell/Dialog.h"

namespace Orvane {

// The lesson paused: go on where the learner left off, or go home.
class PauseDialog final : public Cloneable<PauseDialog, Dialog> {
public:
    Ref<Button> continueButton;  // scene data, bound to ContinueClick
    Ref<Button> homeButton;      // scene data, bound to HomeClick

    void ContinueClick();
    void HomeClick();

    void RemapReferences(const CloneMap& map) override;

protected:
    void Awake() override;
};

}  // namespace Orvane
