#pragma once

#include "platform/scene/Cloneable.h"
#include "shell/YesNoDialog.h"

namespace Orvane {

// Asks before the app ends: Yes quits, No just closes.
class QuitGameDialog final : public Cloneable<QuitGameDialog, YesNoDialog> {
public:
    void Quit();

protected:
    void Start() override;
};

}  // namespace Orvane
