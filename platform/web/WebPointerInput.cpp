/*
 * Turns the page's touch and mouse events into PointerEvents for one sink. Emscripten calls the
 * static handlers with the object as user data; they choose the type and id, bring the position
 * into canvas coordinates and pass it to Deliver. Touches are heard on the canvas alone, while a
 * mouse drag starts there and continues over the window. mouseDown_ is set by a press and cleared
 * by the release; while it is false, mouse moves and releases are ignored.
 */
#include "platform/web/WebPointerInput.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <utility>

namespace Orvane {

namespace {

constexpr const char* CANVAS = "#canvas";

// clang-format off
// Mouse moves and releases are heard on the whole window, whose coordinates
// start at the viewport's corner rather than the canvas's.
EM_JS(void, JsCanvasOrigin, (float* out), {
    var box = document.getElementById("canvas").getBoundingClientRect();
    HEAPF32[out >> 2] = box.left;
    HEAPF32[(out >> 2) + 1] = box.top;
});
// clang-format on

}  // namespace

struct WebPointerCallbacks {
    static EM_BOOL Touch(int eventType, const EmscriptenTouchEvent* event, void* userData) {
        auto* input = static_cast<WebPointerInput*>(userData);
        const PointerEvent::Type type = eventType == EMSCRIPTEN_EVENT_TOUCHSTART  ? PointerEvent::Type::Press
                                        : eventType == EMSCRIPTEN_EVENT_TOUCHMOVE ? PointerEvent::Type::Move
                                        : eventType == EMSCRIPTEN_EVENT_TOUCHEND ? PointerEvent::Type::Release
                                                                                 : PointerEvent::Type::Cancel;
        for (int i = 0; i < event->numTouches; ++i) {
            const EmscriptenTouchPoint& touch = event->touches[i];
            // The list holds the other fingers on the screen too; without this test, lifting one
            // finger would release them all.
            if (!touch.isChanged) continue;
            // The + 1 keeps identifier 0 apart from the mouse, whose id is 0. targetX and targetY
            // are already relative to the canvas, so no origin is subtracted.
            input->Deliver(type, static_cast<int>(touch.identifier) + 1, static_cast<float>(touch.targetX),
                           static_cast<float>(touch.targetY));
        }
        return EM_TRUE;
    }

    static EM_BOOL Mouse(int eventType, const EmscriptenMouseEvent* event, void* userData) {
        auto* input = static_cast<WebPointerInput*>(userData);
        // Moves are exempt because their button field names no pressed button; presses and
        // releases count for button 0, the primary one, alone.
        if (event->button != 0 && eventType != EMSCRIPTEN_EVENT_MOUSEMOVE) return EM_FALSE;
        PointerEvent::Type type = PointerEvent::Type::Move;
        if (eventType == EMSCRIPTEN_EVENT_MOUSEDOWN) {
            type = PointerEvent::Type::Press;
            input->mouseDown_ = true;
        } else if (!input->mouseDown_) {
            // No press began on the canvas, so this move or release belongs to the rest of the
            // page and keeps its browser meaning.
            return EM_FALSE;
        } else if (eventType == EMSCRIPTEN_EVENT_MOUSEUP) {
            type = PointerEvent::Type::Release;
            input->mouseDown_ = false;
        }
        float origin[2] = {};
        // Asked anew for each event because scrolling or layout can shift the canvas. With its
        // left edge at 40, clientX 250 becomes 210.
        JsCanvasOrigin(origin);
        input->Deliver(type, 0, static_cast<float>(event->clientX) - origin[0],
                       static_cast<float>(event->clientY) - origin[1]);
        return EM_TRUE;
    }
};

WebPointerInput::WebPointerInput(Sink sink) : sink_(std::move(sink)) {
    emscripten_set_touchstart_callback(CANVAS, this, EM_FALSE, &WebPointerCallbacks::Touch);
    emscripten_set_touchmove_callback(CANVAS, this, EM_FALSE, &WebPointerCallbacks::Touch);
    emscripten_set_touchend_callback(CANVAS, this, EM_FALSE, &WebPointerCallbacks::Touch);
    emscripten_set_touchcancel_callback(CANVAS, this, EM_FALSE, &WebPointerCallbacks::Touch);
    // Press on the canvas; move and release anywhere, so a drag that leaves the canvas still ends.
    emscripten_set_mousedown_callback(CANVAS, this, EM_FALSE, &WebPointerCallbacks::Mouse);
    emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE,
                                      &WebPointerCallbacks::Mouse);
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE,
                                    &WebPointerCallbacks::Mouse);
}

WebPointerInput::~WebPointerInput() {
    // The registrations hold a raw pointer to this object, so they must all go before it does.
    emscripten_set_touchstart_callback(CANVAS, nullptr, EM_FALSE, nullptr);
    emscripten_set_touchmove_callback(CANVAS, nullptr, EM_FALSE, nullptr);
    emscripten_set_touchend_callback(CANVAS, nullptr, EM_FALSE, nullptr);
    emscripten_set_touchcancel_callback(CANVAS, nullptr, EM_FALSE, nullptr);
    emscripten_set_mousedown_callback(CANVAS, nullptr, EM_FALSE, nullptr);
    emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, nullptr);
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, nullptr);
}

void WebPointerInput::Deliver(PointerEvent::Type type, int pointerId, float x, float y) {
    PointerEvent event;
    event.type = type;
    event.pointerId = pointerId;
    event.position = {x, y};
    sink_(event);
}

}  // namespace Orvane
