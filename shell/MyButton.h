#pragma once

#include "platform/core/Ref.h"
#include "platform/scene/Cloneable.h"
#include "platform/widgets/Button.h"

namespace Orvane {

// Base of the button components: takes the clicks of the button on its own
// node and plays the click. Derived buttons override OnButtonClick and call
// this one first.
class MyButton : public Cloneable<MyButton> {
public:
    Ref<Button> button;

    virtual void OnButtonClick();

protected:
    void Start() override;
};

}  // namespace Orvane
