#pragma once

#include "platform/scene/PointerEventData.h"

namespace Orvane {

// A component that takes drags. Once the pointer has moved DragThreshold() logical
// pixels from the press, the nearest node from the hit node upwards with a
// component implementing this receives begin, every move, and end.
class IDragHandler {
public:
    static constexpr float DRAG_THRESHOLD = 8.0f;

    virtual ~IDragHandler() = default;
    // How far the pointer must move from the press before the drag starts; a
    // handler that wants every sample of a stroke (handwriting) answers 0.
    virtual float DragThreshold() const { return DRAG_THRESHOLD; }
    // At the press, before it is known whether a drag follows.
    virtual void OnInitializePotentialDrag(const PointerEventData&) {}
    virtual void OnBeginDrag(const PointerEventData&) {}
    virtual void OnDrag(const PointerEventData&) {}
    virtual void OnEndDrag(const PointerEventData&) {}
};

}  // namespace Orvane
