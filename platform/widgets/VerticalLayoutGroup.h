#pragma once

#include "platform/scene/Cloneable.h"
#include "platform/widgets/LayoutGroup.h"

namespace Orvane {

// A column: children top to bottom.
class VerticalLayoutGroup : public Cloneable<VerticalLayoutGroup, LayoutGroup> {
public:
    VerticalLayoutGroup() : Cloneable(Axis::Vertical) {}
};

}  // namespace Orvane
