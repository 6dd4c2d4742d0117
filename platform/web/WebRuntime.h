#pragma once

#include "platform/Application.h"
#include "platform/web/WebCanvas.h"
#include "platform/web/WebKeyInput.h"
#include "platform/web/WebPointerInput.h"

#include <functional>
#include <memory>

namespace Orvane {

// Drives an application in the page with the browser's animation frames:
// input as it arrives, then per frame a resize check, onFrameStart (work handed
// over at a frame boundary), Frame(dt) and Draw. The first frame waits for the
// packaged fonts. Lives until the page closes; Start returns at once.
class WebRuntime {
public:
    explicit WebRuntime(std::unique_ptr<Application> application);
    WebRuntime(const WebRuntime&) = delete;
    WebRuntime& operator=(const WebRuntime&) = delete;

    void Start();

    std::function<void()> onFrameStart;

private:
    static void Step(void* runtime);
    void RunFrame();
    void Quit();

    // A frame after the page was hidden (or the debugger paused it) must not
    // jump the game clock by minutes.
    static constexpr double MAX_FRAME_SECONDS = 1.0 / 3.0;

    std::unique_ptr<Application> application_;
    WebCanvas canvas_;
    WebPointerInput pointers_;
    WebKeyInput keys_;
    double lastFrameMs_ = 0.0;
    bool started_ = false;
};

}  // namespace Orvane
