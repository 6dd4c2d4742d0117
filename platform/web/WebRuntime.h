#pragma once

#include "platform/Application.h"
#include "platform/web/WebAudioDevice.h"
#include "platform/web/WebCanvas.h"
#include "platform/web/WebKeyInput.h"
#include "platform/web/WebPointerInput.h"

#include <functional>

namespace Orvane {

// Drives an application in the page with the browser's animation frames:
// input as it arrives, then per frame a resize check, onFrameStart (work handed
// over at a frame boundary), Frame(dt) and Draw. The first frame waits for the
// packaged fonts. Lives until the page closes: create it, build the app with
// Audio(), then Start it (returns at once; the app must live as long).
class WebRuntime {
public:
    WebRuntime();
    WebRuntime(const WebRuntime&) = delete;
    WebRuntime& operator=(const WebRuntime&) = delete;

    AudioDevice& Audio() { return audio_; }
    void Start(Application& application);

    std::function<void()> onFrameStart;

private:
    static void Step(void* runtime);
    void RunFrame();
    void Quit();

    Application* application_ = nullptr;
    WebAudioDevice audio_;
    WebCanvas canvas_;
    WebPointerInput pointers_;
    WebKeyInput keys_;
    double lastFrameMs_ = 0.0;
    bool started_ = false;
};

}  // namespace Orvane
