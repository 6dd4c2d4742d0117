#pragma once

#include "platform/core/Vector2.h"
#include "platform/scene/InputEvent.h"

#include <SDL.h>

#include <map>
#include <optional>
#include <variant>

namespace Orvane {

// Turns SDL's mouse, finger and key events into the app's pointer and key
// events in logical pixels. SDL repeats every touch as a mouse event; those
// copies (which == SDL_TOUCH_MOUSEID) are dropped so a touch arrives once.
// Fingers come in 0..1 of the window and get pointer ids from 1 up, the
// mouse is pointer 0 and moves only count while a button is held.
class SdlInputTranslator {
public:
    using Event = std::variant<std::monostate, PointerEvent, KeyEvent>;

    // The window's size in logical pixels, for finger coordinates.
    void SetWindowSize(Vector2 logicalSize) { windowSize_ = logicalSize; }
    Event Translate(const SDL_Event& event);

private:
    std::optional<PointerEvent> Mouse(const SDL_Event& event);
    std::optional<PointerEvent> Finger(const SDL_Event& event);

    Vector2 windowSize_{1.0f, 1.0f};
    bool mouseDown_ = false;
    std::map<SDL_FingerID, int> fingerPointers_;
    int nextPointerId_ = 1;
};

}  // namespace Orvane
