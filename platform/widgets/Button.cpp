/*
 * Turns pointer events into a pressed flag and a click callback, and shows the resulting state on
 * the target image. CurrentState derives the state from that flag and interactable, and ApplyLook
 * writes it to the image after each press, release and frame.
 */
#include "platform/widgets/Button.h"

#include "platform/scene/CloneMap.h"

#include <nlohmann/json.hpp>

namespace Orvane {

Button::State Button::CurrentState() const {
    // Disabled hides a press without clearing it: a button enabled again while still held shows as
    // pressed.
    if (!interactable) return State::Disabled;
    return pressed_ ? State::Pressed : State::Normal;
}

void Button::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Image>();
    // Must come before ApplyLook, which with PictureSwap overwrites the image's picture and would
    // lose the original.
    if (normalPicture.empty() && targetGraphic) normalPicture = targetGraphic->picture;
    ApplyLook();
}

void Button::OnPointerDown(const PointerEventData&) {
    pressed_ = true;
    ApplyLook();
}

void Button::OnPointerUp(const PointerEventData&) {
    pressed_ = false;
    ApplyLook();
}

void Button::OnPointerClick(const PointerEventData&) {
    if (interactable && onClick) onClick();  // last: the callback may destroy this button
}

// The public fields have no setters, so a change to interactable, a colour or a picture reaches
// the image here.
void Button::LateUpdate(float) { ApplyLook(); }

void Button::ApplyLook() {
    Image* graphic = targetGraphic.Get();
    if (!graphic) return;
    State state = CurrentState();
    if (transition == Transition::ColorTint) {
        graphic->SetStateTint(state == State::Disabled  ? disabledColor
                              : state == State::Pressed ? pressedColor
                                                        : normalColor);
    } else if (transition == Transition::PictureSwap) {
        const std::string& picture = state == State::Disabled  ? disabledPicture
                                     : state == State::Pressed ? pressedPicture
                                                               : normalPicture;
        // A state without a picture of its own shows the normal one.
        graphic->picture = picture.empty() ? normalPicture : picture;
    }
}

void Button::RemapReferences(const CloneMap& map) { map.Remap(targetGraphic); }

void Button::Describe(nlohmann::json& state) const {
    state["interactable"] = interactable;
    state["state"] = CurrentState() == State::Disabled ? "disabled" : pressed_ ? "pressed" : "normal";
}

}  // namespace Orvane
