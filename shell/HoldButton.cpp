/*
 * Adds up frame time while the pointer is down and raises onHeld when the total reaches
 * holdSeconds.
 */
#include "shell/HoldButton.h"

#include "platform/scene/CloneMap.h"

#include <algorithm>

namespace Orvane {

void HoldButton::OnPointerDown(const PointerEventData&) {
    holding_ = true;
    held_ = 0.0f;
    Show();
}

void HoldButton::OnPointerUp(const PointerEventData&) {
    holding_ = false;
    held_ = 0.0f;
    Show();
}

void HoldButton::Update(float deltaSeconds) {
    if (!holding_) return;
    held_ += deltaSeconds;
    Show();
    if (held_ < holdSeconds) return;
    // Cleared before the callback, so one press raises onHeld once. held_ keeps its value, so the
    // ring stays full until the next pointer event.
    holding_ = false;
    if (onHeld) onHeld();  // last: it may close the dialog this button is on
}

void HoldButton::Show() {
    if (ring) ring->fillAmount = std::clamp(held_ / holdSeconds, 0.0f, 1.0f);
}

void HoldButton::RemapReferences(const CloneMap& map) { map.Remap(ring); }

}  // namespace Orvane
