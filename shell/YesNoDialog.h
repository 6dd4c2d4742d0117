#pragma once

#include "platform/scene/Cloneable.h"
#include "platform/widgets/Text.h"
#include "shell/Dialog.h"

#include <functional>

namespace Orvane {

// A question with Yes and No buttons.
class YesNoDialog : public Cloneable<YesNoDialog, Dialog> {
public:
    std::function<void()> onYesClick;
    std::function<void()> onNoClick;
    Ref<Text> title;
    Ref<Text> message;
    Ref<Button> yesButton;  // scene data, bound to OnYesClick and OnNoClick
    Ref<Button> noButton;

    virtual void OnYesClick();
    virtual void OnNoClick();

    void RemapReferences(const CloneMap& map) override;

protected:
    void Awake() override;
};

}  // namespace Orvane
