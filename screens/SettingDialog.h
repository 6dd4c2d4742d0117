#pragma once

#include "platform/core/Ref.h"
#include "platform/scene/Cloneable.h"
#include "platform/scene/Node.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"
#include "shell/Dialog.h"

namespace Orvane {

// The settings: which written form division questions take (the two options
// carry a tick each; picking one stores it and keeps the dialog open), and the
// learner's own writing: teach it, or forget it after a yes/no question; the
// language (each press takes the next; the screen is built again in it) and
// whether texts are read aloud; and the way to what a grown-up decides,
// through the grown-up gate.
class SettingDialog final : public Cloneable<SettingDialog, Dialog> {
public:
    Ref<Node> tickDiv0;
    Ref<Node> tickDiv1;
    // Scene data: the option buttons, bound to ChangeDivType(0) and (1).
    Ref<Button> divButton0;
    Ref<Button> divButton1;
    Ref<Button> teachButton;     // bound to OpenTeaching
    Ref<Button> forgetButton;    // bound to AskForget; pressable while own patterns exist
    Ref<Button> languageButton;  // bound to NextLanguage
    Ref<Text> languageText;
    Ref<Button> readAloudButton;  // bound to ToggleReadAloud
    Ref<Text> readAloudText;
    Ref<Button> grownUpsButton;  // bound to GrownUpsDialog::AskAndOpen

    void Show() override;
    void UpdateType();
    void ChangeDivType(int type);
    void OpenTeaching();
    void AskForget();
    void NextLanguage();
    void ToggleReadAloud();

    void RemapReferences(const CloneMap& map) override;

protected:
    void Awake() override;
};

}  // namespace Orvane
