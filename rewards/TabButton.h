#pragma once

#include "platform/core/Ref.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Cloneable.h"
#include "platform/scene/Component.h"
#include "platform/widgets/Button.h"
#include "rewards/TabBehaviour.h"

namespace Orvane {

// The pressable head of one tab of a tab view: choosing it shows its tab.
class TabButton final : public Cloneable<TabButton> {
public:
    Ref<TabBehaviour> tabs;
    int index = 0;

    void RemapReferences(const CloneMap& map) override { map.Remap(tabs); }

protected:
    void Awake() override {
        if (auto* button = GetComponent<Button>())
            button->onClick = [this] {
                if (tabs) tabs->SetCurrentTab(index);
            };
    }
};

}  // namespace Orvane
