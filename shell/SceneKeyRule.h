#pragma once

#include "platform/scene/InputEvent.h"

namespace Orvane {

class Component;

// When a scene-changing component acts on its key: the key went down in this
// frame and no dialog is current (a dialog takes the key for itself).
class SceneKeyRule {
public:
    SceneKeyRule() = delete;

    static bool Fires(const Component& owner, bool useKeyCode, KeyEvent::Key keyCode);
};

}  // namespace Orvane
