#pragma once

#include "platform/core/Ref.h"
#include "platform/scene/Cloneable.h"
#include "platform/widgets/Image.h"
#include "shell/MyButton.h"

#include <string>

namespace Orvane {

// A two-state button: a press flips it, and its icon shows the picture of the state.
class TButton : public Cloneable<TButton, MyButton> {
public:
    bool isOn = true;
    std::string on, off;  // pictures of the two states
    Ref<Image> icon;

    bool IsOn() const { return isOn; }
    void SetIsOn(bool value);
    void UpdateButtons();

    void OnButtonClick() override;
    void RemapReferences(const CloneMap& map) override;
    void Describe(nlohmann::json& state) const override;
};

}  // namespace Orvane
