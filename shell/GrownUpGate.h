#pragma once

#include "platform/core/Ref.h"
#include "platform/scene/Cloneable.h"
#include "platform/scene/Node.h"
#include "platform/services/Translation.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"
#include "shell/Dialog.h"
#include "shell/DialogShow.h"
#include "shell/HoldButton.h"
#include "shell/KeyPad.h"

#include <functional>
#include <string>

namespace Orvane {

// What stands between a child and what a grown-up decides: a button held for
// three seconds, then a sum of a two-digit number and a digit asked in words
// in the app's language, answered on a keypad. The right answer closes the
// gate and lets the grown-up through; letting go early does nothing, and a
// wrong answer closes the gate with nothing done.
class GrownUpGate final : public Cloneable<GrownUpGate, Dialog> {
public:
    static constexpr float HOLD_SECONDS = 3.0f;
    static constexpr int MIN_FIRST = 12, MAX_FIRST = 99;  // the two-digit factor
    static constexpr int MIN_SECOND = 3, MAX_SECOND = 9;  // the digit
    static constexpr const char* REFUSED = N_("That is not right. Ask a grown-up.");

    // Scene data: the first step (the hold) and the second (the question).
    Ref<Node> holdStep;
    Ref<HoldButton> hold;
    Ref<Node> questionStep;
    Ref<Text> questionText;
    Ref<KeyPad> keypad;
    Ref<Button> okButton;  // bound to Check; pressable once an answer is typed

    // Raised once the gate is passed, after it starts closing.
    std::function<void()> onPassed;
    int first = 0, second = 0;

    // Opens the gate on the scene's dialog controller; `onPassed` runs only
    // when a grown-up passes it.
    static void Ask(std::function<void()> onPassed, DialogShow option = DialogShow::REPLACE_CURRENT);
    // "forty-seven times six" style, in the app's language.
    static std::string Question(int first, int second);

    void Show() override;
    // The hold is done: the question replaces the button.
    void OnHeld();
    void Check();

    void RemapReferences(const CloneMap& map) override;
    // The step on screen and the sum asked, for automation (a child reads no dumps).
    void Describe(nlohmann::json& state) const override;

protected:
    void Awake() override;
};

}  // namespace Orvane
