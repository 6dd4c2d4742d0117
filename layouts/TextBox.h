#pragma once

#include "platform/CloneMap.h"
#include "platform/Cloneable.h"
#include "platform/Ref.h"
#include "platform/Text.h"

namespace Orvane {

// A fixed cell of a column layout that shows one digit of an operand.
class TextBox : public Cloneable<TextBox> {
public:
    Ref<Text> text;

    void RemapReferences(const CloneMap& map) override { map.Remap(text); }
};

}  // namespace Orvane
