#pragma once

#include "platform/scene/Cloneable.h"

#include <string>

namespace Orvane {

// Sits on the animated child of a dialog and passes the ends of its
// animator's show and hide states on to the dialog on the parent object.
class DialogAnimationEvent final : public Cloneable<DialogAnimationEvent> {
public:
    // The animator states whose ends complete the show and the close.
    std::string showState = "Show";
    std::string hideState = "Hide";

    void OnDialogShowComplete();
    void OnDialogCloseComplete();

protected:
    void Awake() override;
};

}  // namespace Orvane
