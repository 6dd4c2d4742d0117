#pragma once

#include "platform/scene/Cloneable.h"
#include "shell/YesNoDialog.h"

namespace Orvane {

// Asks the learner to rate the app; Yes opens the grown-up gate, and a grown-up
// who passes it is sent to the store page.
class RateDialog final : public Cloneable<RateDialog, YesNoDialog> {
public:
    void OnYesClick() override;
};

}  // namespace Orvane
