#pragma once

#include "platform/core/Vector2.h"

namespace Orvane {

// A finger or mouse event as a runtime delivers it: logical canvas pixels,
// origin top-left, y downwards (the scene toolkit converts for its users).
struct PointerEvent {
    enum class Type { Press, Move, Release, Cancel };
    Type type = Type::Press;
    int pointerId = 0;  // 0 for the mouse; one id per finger
    Vector2 position;
};

struct KeyEvent {
    enum class Key { Back, Other };
    Key key = Key::Other;
    bool pressed = true;
};

}  // namespace Orvane
