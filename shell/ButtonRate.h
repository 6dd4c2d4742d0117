#pragma once

#include "platform/scene/Cloneable.h"
#include "shell/MyButton.h"

namespace Orvane {

// Sends the learner to rate the app.
class ButtonRate final : public Cloneable<ButtonRate, MyButton> {
public:
    void OnButtonClick() override;
};

}  // namespace Orvane
