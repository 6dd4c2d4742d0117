#pragma once

#include "platform/scene/Cloneable.h"
#include "platform/scene/InputEvent.h"
#include "shell/MyButton.h"

namespace Orvane {

// Loads a scene when pressed, or when its key goes down while no dialog is current.
class ButtonGotoScene final : public Cloneable<ButtonGotoScene, MyButton> {
public:
    int sceneIndex = 0;
    bool useScreenFader = true;
    bool useKeyCode = false;
    KeyEvent::Key keyCode = KeyEvent::Key::Back;

    void OnButtonClick() override;
    void Describe(nlohmann::json& state) const override;

protected:
    void Update(float deltaSeconds) override;
};

}  // namespace Orvane
