#pragma once

#include "platform/core/Ref.h"
#include "platform/scene/Cloneable.h"
#include "platform/widgets/Button.h"
#include "shell/Dialog.h"

#include <functional>

namespace Orvane {

// Asks once which written form division questions take. Picking one stores
// it, runs onClose and closes; closing without picking stores nothing.
class DivOptionDialog final : public Cloneable<DivOptionDialog, Dialog> {
public:
    // Run after a style was chosen (set by whoever opened the dialog).
    std::function<void()> onClose;
    // Scene data: the option buttons, bound to ChangeDivType(0) and (1).
    Ref<Button> divButton0;
    Ref<Button> divButton1;

    void ChangeDivType(int type);

    void RemapReferences(const CloneMap& map) override;

protected:
    void Awake() override;
};

}  // namespace Orvane
