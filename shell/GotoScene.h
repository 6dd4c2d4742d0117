#pragma once

#include "platform/scene/Cloneable.h"
#include "platform/scene/InputEvent.h"

namespace Orvane {

// Loads a scene when asked, or when its key goes down while no dialog is
// current; ButtonGotoScene without the button.
class GotoScene final : public Cloneable<GotoScene> {
public:
    int sceneIndex = 0;
    bool useScreenFader = true;
    bool useKeyCode = false;
    KeyEvent::Key keyCode = KeyEvent::Key::Back;

    void LoadScene();

protected:
    void Update(float deltaSeconds) override;
};

}  // namespace Orvane
