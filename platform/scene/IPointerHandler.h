#pragma once

#include "platform/scene/PointerEventData.h"

namespace Orvane {

// A component that takes presses. The press goes to the nearest node, from the
// top-most hit node upwards, with an enabled component implementing this; the
// release and the click go to the same node. A click is a release over that node
// without a drag having been handed to another node.
class IPointerHandler {
public:
    virtual ~IPointerHandler() = default;
    virtual void OnPointerDown(const PointerEventData&) {}
    virtual void OnPointerUp(const PointerEventData&) {}
    virtual void OnPointerClick(const PointerEventData&) {}
};

}  // namespace Orvane
