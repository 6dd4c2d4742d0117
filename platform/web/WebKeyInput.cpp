/*
 * Listens for key presses and releases on the whole window and passes them to the sink as Back or
 * Other, with the object itself as the handlers' user data.
 */
#include "platform/web/WebKeyInput.h"

#include <emscripten/html5.h>

#include <string_view>
#include <utility>

namespace Orvane {
namespace {

bool IsBackKey(std::string_view domKey) {
    return domKey == "Escape" || domKey == "GoBack" || domKey == "BrowserBack";
}

}  // namespace

struct WebKeyCallbacks {
    static EM_BOOL Key(int eventType, const EmscriptenKeyboardEvent* event, void* userData) {
        auto* input = static_cast<WebKeyInput*>(userData);
        KeyEvent key;
        key.key = IsBackKey(event->key) ? KeyEvent::Key::Back : KeyEvent::Key::Other;
        key.pressed = eventType == EMSCRIPTEN_EVENT_KEYDOWN;
        input->sink_(key);
        // EM_TRUE makes Emscripten cancel the browser's default action, on press and release
        // alike.
        return key.key == KeyEvent::Key::Back ? EM_TRUE : EM_FALSE;
    }
};

WebKeyInput::WebKeyInput(Sink sink) : sink_(std::move(sink)) {
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, &WebKeyCallbacks::Key);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, &WebKeyCallbacks::Key);
}

WebKeyInput::~WebKeyInput() {
    // Null callbacks unregister the handlers, which would otherwise call into a destroyed object.
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, nullptr);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, nullptr);
}

}  // namespace Orvane
