#pragma once

#include "platform/scene/InputEvent.h"

#include <functional>

namespace Orvane {

// Touch and mouse of the page's canvas as PointerEvents in CSS pixels of the
// canvas. Each finger keeps its own id (its touch identifier + 1) from touch
// start to end; the mouse is id 0 and reports moves only while its button is
// down. Handled touches are consumed, so the browser adds no mouse events for them.
class WebPointerInput {
public:
    using Sink = std::function<void(const PointerEvent&)>;

    explicit WebPointerInput(Sink sink);
    ~WebPointerInput();
    WebPointerInput(const WebPointerInput&) = delete;
    WebPointerInput& operator=(const WebPointerInput&) = delete;

private:
    void Deliver(PointerEvent::Type type, int pointerId, float x, float y);

    Sink sink_;
    bool mouseDown_ = false;

    friend struct WebPointerCallbacks;
};

}  // namespace Orvane
