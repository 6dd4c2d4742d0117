#pragma once

#include "platform/scene/Cloneable.h"
#include "shell/DialogShow.h"
#include "shell/DialogType.h"
#include "shell/MyButton.h"

namespace Orvane {

// A button that opens a dialog of the scene's dialog controller.
class ButtonOpenDialog final : public Cloneable<ButtonOpenDialog, MyButton> {
public:
    DialogType dialogType = DialogType::Ok;
    DialogShow dialogShow = DialogShow::DONT_SHOW_IF_OTHERS_SHOWING;

    void OnButtonClick() override;
    void Describe(nlohmann::json& state) const override;
};

}  // namespace Orvane
