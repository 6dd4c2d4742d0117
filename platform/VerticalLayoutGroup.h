#pragma once

#include "platform/Cloneable.h"
#include "platform/LayoutGroup.h"

namespace Orvane {

// A column: children top to bottom.
class VerticalLayoutGroup : public Cloneable<VerticalLayoutGroup, LayoutGroup> {
public:
    VerticalLayoutGroup() : Cloneable(Axis::Vertical) {}
};

}  // namespace Orvane
