#pragma once

#include "platform/scene/Cloneable.h"
#include "shell/MyButton.h"

#include <string_view>

namespace Orvane {

// Starts the current scene again, after a yes/no question when asked to.
class ButtonReplay final : public Cloneable<ButtonReplay, MyButton> {
public:
    static constexpr std::string_view CONFIRM_MESSAGE = "Do you want to replay the game ?";

    bool showConfirmDialog = true;
    bool useScreenFader = true;

    void OnButtonClick() override;
    void Replay();
};

}  // namespace Orvane
