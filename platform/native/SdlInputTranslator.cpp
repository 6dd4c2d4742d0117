/*
 * Sorts each SDL event by type: mouse and finger events go to helpers that yield a pointer event
 * or drop it, while keys are converted on the spot. Both helpers remember state between calls, a
 * held flag for the mouse and a map from SDL finger to pointer id, so events must be passed in the
 * order SDL delivered them. A dropped event comes back as the empty monostate alternative.
 */
#include "platform/native/SdlInputTranslator.h"

namespace Orvane {

SdlInputTranslator::Event SdlInputTranslator::Translate(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
            if (auto pointer = Mouse(event)) return *pointer;
            return {};
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
            if (auto pointer = Finger(event)) return *pointer;
            return {};
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const SDL_Keycode code = event.key.keysym.sym;
            const bool back = code == SDLK_ESCAPE || code == SDLK_AC_BACK;
            // A held key makes SDL send further key-downs marked as repeats; just the first press
            // and the release get through.
            if (event.key.repeat) return {};
            return KeyEvent{back ? KeyEvent::Key::Back : KeyEvent::Key::Other, event.type == SDL_KEYDOWN};
        }
        default: return {};
    }
}

std::optional<PointerEvent> SdlInputTranslator::Mouse(const SDL_Event& event) {
    if (event.type == SDL_MOUSEMOTION) {
        if (event.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) return std::nullopt;
        return PointerEvent{PointerEvent::Type::Move,
                            0,
                            {static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)}};
    }
    const SDL_MouseButtonEvent& button = event.button;
    if (button.which == SDL_TOUCH_MOUSEID || button.button != SDL_BUTTON_LEFT) return std::nullopt;
    const bool press = event.type == SDL_MOUSEBUTTONDOWN;
    if (press == mouseDown_) return std::nullopt;  // a release without a press, or a second press
    mouseDown_ = press;
    return PointerEvent{press ? PointerEvent::Type::Press : PointerEvent::Type::Release,
                        0,
                        {static_cast<float>(button.x), static_cast<float>(button.y)}};
}

std::optional<PointerEvent> SdlInputTranslator::Finger(const SDL_Event& event) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    // With a window 800 wide, a finger at x = 0.25 lands on 200. Until SetWindowSize is called the
    // size is 1 by 1 and positions stay fractions.
    const Vector2 position{finger.x * windowSize_.x, finger.y * windowSize_.y};
    auto known = fingerPointers_.find(finger.fingerId);
    if (event.type == SDL_FINGERDOWN) {
        if (known != fingerPointers_.end()) return std::nullopt;
        // The counter only rises, so a finger that lifts and touches again gets a new id rather
        // than its old one.
        const int id = nextPointerId_++;
        fingerPointers_.emplace(finger.fingerId, id);
        return PointerEvent{PointerEvent::Type::Press, id, position};
    }
    if (known == fingerPointers_.end()) return std::nullopt;  // began before the window saw it
    const int id = known->second;
    if (event.type == SDL_FINGERMOTION) return PointerEvent{PointerEvent::Type::Move, id, position};
    // The id was copied out first, because erasing the entry invalidates the iterator.
    fingerPointers_.erase(known);
    return PointerEvent{PointerEvent::Type::Release, id, position};
}

}  // namespace Orvane
