#pragma once

#include "platform/scene/Application.h"
#include "platform/web/WebAudioDevice.h"
#include "platform/web/WebCanvas.h"
#include "platform/web/WebKeyInput.h"
#include "platform/web/WebPointerInput.h"
#include "platform/web/WebUrlOpener.h"

#include <functional>

namespace Orvane {

// Drives an application in the page with the browser's animation frames:
// input as it arrives, then per frame a resize check, onFrameStart (work handed
// over at a frame boundary), Frame(dt) and, when the picture changed, Draw.
// A screen that has not changed for a while rests: the loop runs on a slow
// timer instead of every animation frame (which alone keeps a page's main
// thread a few per cent busy), until input arrives or the picture changes. The first frame waits for the
// packaged fonts. Lives until the page closes: create it, build the app with
// Audio() and Urls(), then Start it (returns at once; the app must live as long).
class WebRuntime {
public:
    WebRuntime();
    WebRuntime(const WebRuntime&) = delete;
    WebRuntime& operator=(const WebRuntime&) = delete;

    AudioDevice& Audio() { return audio_; }
    UrlOpener& Urls() { return urls_; }
    void Start(Application& application);

    std::function<void()> onFrameStart;

private:
    static void Step(void* runtime);
    void RunFrame();
    void Wake();
    void Quit();

    static constexpr int IDLE_AFTER_FRAMES = 30;
    static constexpr int IDLE_INTERVAL_MS = 100;

    Application* application_ = nullptr;
    WebAudioDevice audio_;
    WebUrlOpener urls_;
    WebCanvas canvas_;
    WebPointerInput pointers_;
    WebKeyInput keys_;
    double lastFrameMs_ = 0.0;
    bool started_ = false;
    bool drawn_ = false;  // a first picture is on the canvas
    int unchangedFrames_ = 0;
    bool resting_ = false;
};

}  // namespace Orvane
