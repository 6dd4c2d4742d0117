#pragma once

#include "platform/scene/InputEvent.h"

#include <functional>

namespace Orvane {

// The page's keyboard as KeyEvents: Escape and the browser's back keys are
// Key::Back (the page shell turns the system back gesture into "GoBack").
// Only Back is consumed; other keys keep their browser meaning.
class WebKeyInput {
public:
    using Sink = std::function<void(const KeyEvent&)>;

    explicit WebKeyInput(Sink sink);
    ~WebKeyInput();
    WebKeyInput(const WebKeyInput&) = delete;
    WebKeyInput& operator=(const WebKeyInput&) = delete;

private:
    Sink sink_;

    friend struct WebKeyCallbacks;
};

}  // namespace Orvane
