#include "shell/TButton.h"

#include "platform/CloneMap.h"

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

void TButton::RemapReferences(const CloneMap& map) {
    MyButton::RemapReferences(map);
    map.Remap(icon);
}

}  // namespace Orvane
