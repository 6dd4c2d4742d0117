#pragma once

#include "platform/core/Ref.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Cloneable.h"
#include "platform/widgets/Text.h"

namespace Orvane {

// A fixed cell of a column layout that shows one digit of an operand.
class TextBox : public Cloneable<TextBox> {
public:
    Ref<Text> text;

    void RemapReferences(const CloneMap& map) override { map.Remap(text); }
};

}  // namespace Orvane
