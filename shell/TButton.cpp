/*
 * Keeps the state flag and the icon's picture in step: a press runs the base click first, then
 * flips the flag through SetIsOn, which updates the icon.
 */
#include "shell/TButton.h"

#include "platform/scene/CloneMap.h"

#include <nlohmann/json.hpp>

namespace Orvane {

void TButton::SetIsOn(bool value) {
    isOn = value;
    UpdateButtons();
}

void TButton::UpdateButtons() {
    if (icon) icon->picture = isOn ? on : off;
}

void TButton::OnButtonClick() {
    MyButton::OnButtonClick();
    SetIsOn(!isOn);
}

void TButton::Describe(nlohmann::json& state) const { state["isOn"] = isOn; }

void TButton::RemapReferences(const CloneMap& map) {
    MyButton::RemapReferences(map);
    map.Remap(icon);
}

}  // namespace Orvane
