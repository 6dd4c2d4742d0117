#pragma once

#include "platform/core/Ref.h"
#include "platform/scene/Cloneable.h"
#include "platform/widgets/Button.h"
#include "shell/Dialog.h"

namespace Orvane {

// The lesson paused: go on where the learner left off, or go home. However it
// closes (Continue, the back key, being replaced) the countdown goes on, unless
// the learner goes home.
class PauseDialog final : public Cloneable<PauseDialog, Dialog> {
public:
    Ref<Button> continueButton;  // scene data, bound to ContinueClick
    Ref<Button> homeButton;      // scene data, bound to HomeClick

    void ContinueClick();
    void HomeClick();
    void Close() override;

    void RemapReferences(const CloneMap& map) override;

protected:
    void Awake() override;

private:
    bool leaving_ = false;
};

}  // namespace Orvane
