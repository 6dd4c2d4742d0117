#pragma once

#include "platform/scene/Cloneable.h"
#include "shell/TButton.h"

namespace Orvane {

// Switches the background music on and off.
class ButtonMusicToggle final : public Cloneable<ButtonMusicToggle, TButton> {
public:
    void OnButtonClick() override;

protected:
    void Start() override;
};

}  // namespace Orvane
