#pragma once

#include "platform/scene/Cloneable.h"
#include "shell/MyButton.h"

namespace Orvane {

// A button that loads a scene.
class ButtonPlay final : public Cloneable<ButtonPlay, MyButton> {
public:
    int gotoIndex = 0;
    bool useScreenFader = true;

    void OnButtonClick() override;
    void Describe(nlohmann::json& state) const override;
};

}  // namespace Orvane
