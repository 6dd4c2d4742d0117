#pragma once

#include "platform/core/Ref.h"
#include "platform/scene/Cloneable.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"
#include "shell/Dialog.h"

namespace Orvane {

// What a grown-up sets for the learner playing now, reached through the
// grown-up gate: the countdown (normal, relaxed, off: one press each), the
// video button and the daily gift (each on or off), the way to the
// learners (who plays on this device) and the current learner's report.
class GrownUpsDialog final : public Cloneable<GrownUpsDialog, Dialog> {
public:
    // Scene data: each button with its label, which shows the stored choice.
    Ref<Button> countdownButton;  // bound to NextCountdown
    Ref<Text> countdownText;
    Ref<Button> videoButton;  // bound to ToggleVideo
    Ref<Text> videoText;
    Ref<Button> giftButton;  // bound to ToggleGift
    Ref<Text> giftText;
    Ref<Button> learnersButton;  // bound to OpenLearners
    Ref<Button> reportButton;    // bound to OpenReport

    // Opens the gate, and this dialog for a grown-up who passes it.
    static void AskAndOpen();

    void Show() override;
    void UpdateLabels();
    void NextCountdown();
    void ToggleVideo();
    void ToggleGift();
    void OpenLearners();
    // The current learner's report, a screen of its own.
    void OpenReport();

    void RemapReferences(const CloneMap& map) override;

protected:
    void Awake() override;
};

}  // namespace Orvane
