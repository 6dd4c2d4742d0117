#pragma once

#include "platform/scene/Cloneable.h"
#include "shell/YesNoDialog.h"

namespace Orvane {

// Offered once, back home after the learner's first finished lesson: Yes opens
// the teaching screen, Later just closes. The settings reach that screen at any time.
class TeachOfferDialog final : public Cloneable<TeachOfferDialog, YesNoDialog> {
public:
    static constexpr const char* OFFERED_KEY = "teach_offered";

    // A lesson has been finished with a right answer, the offer was never
    // shown and nothing has been taught yet.
    static bool IsDue();
    // Shows the offer when it is due and no other dialog is open.
    static void OfferIfDue();

    // Records that the offer was made.
    void Show() override;

protected:
    void Start() override;
};

}  // namespace Orvane
