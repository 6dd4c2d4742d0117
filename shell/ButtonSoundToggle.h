#pragma once

#include "platform/scene/Cloneable.h"
#include "shell/TButton.h"

namespace Orvane {

// Switches the sound effects on and off.
class ButtonSoundToggle final : public Cloneable<ButtonSoundToggle, TButton> {
public:
    void OnButtonClick() override;

protected:
    void Start() override;
};

}  // namespace Orvane
