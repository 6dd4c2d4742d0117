#pragma once

#include "platform/scene/Cloneable.h"
#include "shell/MyButton.h"

namespace Orvane {

// Sends a grown-up, once past the gate, to rate the app.
class ButtonRate final : public Cloneable<ButtonRate, MyButton> {
public:
    void OnButtonClick() override;
};

}  // namespace Orvane
