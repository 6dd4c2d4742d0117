#pragma once

#include "platform/scene/Cloneable.h"
#include "shell/MyButton.h"

namespace Orvane {

// Opens the pause dialog in place of any other.
class ButtonPause final : public Cloneable<ButtonPause, MyButton> {
public:
    void OnButtonClick() override;
};

}  // namespace Orvane
