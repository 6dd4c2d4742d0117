#pragma once

#include "platform/Cloneable.h"
#include "platform/LayoutGroup.h"

namespace Orvane {

// A row: children left to right.
class HorizontalLayoutGroup : public Cloneable<HorizontalLayoutGroup, LayoutGroup> {
public:
    HorizontalLayoutGroup() : Cloneable(Axis::Horizontal) {}
};

}  // namespace Orvane
