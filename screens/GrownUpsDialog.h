#pragma once

#include "platform/core/Ref.h"
#include "platform/scene/Cloneable.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"
#include "shell/Dialog.h"

namespace Orvane {

// What a grown-up sets for the learner playing now, reached through the
// grown-up gate: the countdown (normal, relaxed, off: one press each), the
// video button and the daily gift (each on or off), and the way to the
// learners: who plays on this device.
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

    // Opens the gate, and this dialog for a grown-up who passes it.
    static void AskAndOpen();

    void Show() override;
    void UpdateLabels();
    void NextCountdown();
    void ToggleVideo();
    void ToggleGift();
    void OpenLearners();

    void RemapReferences(const CloneMap& map) override;

protected:
    void Awake() override;
};

}  // namespace Orvane
