/*
 * Runs the application on Emscripten's main loop. Start registers Step, which calls RunFrame; that
 * waits for the fonts, then updates the app and redraws when something requires it. Input
 * callbacks reach the app directly between frames, once started_ is set. resting_ records whether
 * the loop is on the slow timer, and Wake puts it back on animation frames.
 */
#include "platform/web/WebRuntime.h"

#include "platform/web/WebFonts.h"

#include <emscripten.h>

#include <algorithm>

namespace Orvane {
namespace {

// clang-format off
// Lets a test page watch what the application receives, in its own units.
EM_JS(void, JsProbePointer, (int type, int pointerId, float x, float y), {
    if (globalThis.orvaneProbe && globalThis.orvaneProbe.pointer) globalThis.orvaneProbe.pointer(type, pointerId, x, y);
});
EM_JS(void, JsProbeKey, (int key, int pressed), {
    if (globalThis.orvaneProbe && globalThis.orvaneProbe.key) globalThis.orvaneProbe.key(key, pressed);
});

// Frame times for the page"s own measurements, and the first-frame signal that
// removes the loading indicator.
EM_JS(void, JsFrameDone, (double startMs, double endMs), {
    var times = Module.orvaneFrameTimes || (Module.orvaneFrameTimes = []);
    times.push(endMs - startMs);
    if (times.length > 600) times.shift();
    if (Module.orvaneFirstFrameMs === undefined) {
        Module.orvaneFirstFrameMs = endMs;
        window.dispatchEvent(new Event("orvane-first-frame"));
    }
});

EM_JS(void, JsQuit, (), {
    if (Module.orvaneQuit) Module.orvaneQuit();
});
// clang-format on

}  // namespace

WebRuntime::WebRuntime()
    : pointers_([this](const PointerEvent& event) {
          JsProbePointer(static_cast<int>(event.type), event.pointerId, event.position.x, event.position.y);
          Wake();
          if (started_) application_->Pointer(event);
      }),
      keys_([this](const KeyEvent& event) {
          JsProbeKey(static_cast<int>(event.key), event.pressed);
          Wake();
          if (started_) application_->Key(event);
      }) {
    LoadPackagedFonts();
}

void WebRuntime::Start(Application& application) {
    application_ = &application;
    // 0 means the browser's own frame rate; false lets this call return normally instead of
    // leaving the caller by an exception.
    emscripten_set_main_loop_arg(&WebRuntime::Step, this, 0, false);
}

void WebRuntime::Step(void* runtime) { static_cast<WebRuntime*>(runtime)->RunFrame(); }

void WebRuntime::RunFrame() {
    const double nowMs = emscripten_get_now();
    if (!started_) {
        if (!PackagedFontsSettled()) return;
        started_ = true;
        // Backdated by one target frame so the first step isn't zero: at 60 frames per second it
        // is about 16.7 ms before the cap.
        lastFrameMs_ = nowMs - 1000.0 / application_->TargetFrameRate();
    }
    // A resized backing store is cleared, so it needs the picture again.
    const bool cleared = canvas_.SyncSize() || !drawn_;
    // Also runs before the first picture, so the app knows its size ahead of its first Frame.
    if (cleared) application_->Resize(canvas_.Size(), canvas_.PixelRatio());
    if (onFrameStart) onFrameStart();
    // Capped so that a long pause, such as a hidden tab, doesn't reach the app as one huge step.
    const double deltaSeconds =
        std::min((nowMs - lastFrameMs_) / 1000.0, double{Application::MAX_FRAME_SECONDS});
    lastFrameMs_ = nowMs;
    application_->Frame(static_cast<float>(deltaSeconds));
    const bool changed = application_->NeedsDraw(canvas_);
    if (changed || cleared || canvas_.Decoding()) {
        canvas_.BeginFrame();
        application_->Draw(canvas_);
        drawn_ = true;
        unchangedFrames_ = 0;
        Wake();
    } else if (++unchangedFrames_ == IDLE_AFTER_FRAMES) {
        // After 30 unchanged frames, half a second at 60 Hz, the loop drops to one pass per 100
        // ms.
        emscripten_set_main_loop_timing(EM_TIMING_SETTIMEOUT, IDLE_INTERVAL_MS);
        resting_ = true;
    }
    JsFrameDone(nowMs, emscripten_get_now());
    if (application_->WantsQuit()) Quit();
}

void WebRuntime::Wake() {
    if (!resting_) return;
    resting_ = false;
    emscripten_set_main_loop_timing(EM_TIMING_RAF, 1);
}

void WebRuntime::Quit() {
    emscripten_cancel_main_loop();
    JsQuit();
}

}  // namespace Orvane
