/*
 * Turns a press on either button into a stored division style, then tells the opener and closes.
 */
#include "screens/DivOptionDialog.h"

#include "course/Utils.h"
#include "platform/scene/CloneMap.h"

namespace Orvane {

void DivOptionDialog::Awake() {
    Dialog::Awake();
    if (divButton0) divButton0->onClick = [this] { ChangeDivType(0); };
    if (divButton1) divButton1->onClick = [this] { ChangeDivType(1); };
}

void DivOptionDialog::ChangeDivType(int type) {
    PlayClick();
    Utils::SetDivisonType(type);
    // The style is stored by now, so the callback can already read the new choice.
    if (onClose) onClose();
    Close();
}

void DivOptionDialog::RemapReferences(const CloneMap& map) {
    Dialog::RemapReferences(map);
    map.Remap(divButton0);
    map.Remap(divButton1);
}

}  // namespace Orvane
