#pragma once

#include "platform/scene/Cloneable.h"
#include "platform/widgets/Text.h"
#include "shell/Dialog.h"

#include <functional>

namespace Orvane {

// A message with one OK button.
class OkDialog : public Cloneable<OkDialog, Dialog> {
public:
    std::function<void()> onOkClick;
    Ref<Text> title;
    Ref<Text> message;
    Ref<Button> okButton;  // scene data, bound to OnOkClick

    virtual void OnOkClick();

    void RemapReferences(const CloneMap& map) override;

protected:
    void Awake() override;
};

}  // namespace Orvane
