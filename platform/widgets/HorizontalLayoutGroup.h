#pragma once

#include "platform/scene/Cloneable.h"
#include "platform/widgets/LayoutGroup.h"

namespace Orvane {

// A row: children left to right.
class HorizontalLayoutGroup : public Cloneable<HorizontalLayoutGroup, LayoutGroup> {
public:
    HorizontalLayoutGroup() : Cloneable(Axis::Horizontal) {}
};

}  // namespace Orvane
