#pragma once

#include "platform/core/Ref.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Cloneable.h"
#include "platform/scene/Component.h"
#include "platform/widgets/Text.h"

namespace Orvane {

// Shows a label's badge (the pill behind it) only while the label has text,
// so an emptied label leaves no empty pill behind.
class BadgeLabel final : public Cloneable<BadgeLabel> {
public:
    Ref<Node> badge;
    Ref<Text> label;  // inside the badge

    void RemapReferences(const CloneMap& map) override {
        map.Remap(badge);
        map.Remap(label);
    }

protected:
    void LateUpdate(float) override {
        if (badge && label) badge->SetActive(!label->text.empty());
    }
};

}  // namespace Orvane
