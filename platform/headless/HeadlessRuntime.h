#pragma once

#include "platform/core/Color.h"
#include "platform/core/ManualWallClock.h"
#include "platform/core/Vector2.h"
#include "platform/scene/Application.h"
#include "platform/scene/InputEvent.h"
#include "platform/services/RecordingUrlOpener.h"
#include "platform/services/SilentAudioDevice.h"

#include <filesystem>
#include <memory>

namespace Orvane {

// Runs an application without a window: an image surface of a logical size
// and pixel ratio, a manual clock (every frame is exactly 1/60 s) and a silent
// audio device that records what was played. Tests, screenshot tools and the
// automation runner drive it: create the runtime, build the app with Audio(),
// Attach it, send events, run frames, save PNGs.
class HeadlessRuntime {
public:
    static constexpr float FRAME_SECONDS = 1.0f / 60.0f;

    struct Options {
        Vector2 size{1280.0f, 800.0f};  // logical pixels
        float pixelRatio = 1.0f;
        std::filesystem::path resourceRoot;  // holds pictures/ and fonts/
    };

    explicit HeadlessRuntime(Options options);
    ~HeadlessRuntime();
    HeadlessRuntime(const HeadlessRuntime&) = delete;
    HeadlessRuntime& operator=(const HeadlessRuntime&) = delete;

    SilentAudioDevice& Audio() { return audio_; }
    // A wall clock that moves with the frames, so a replay's countdowns and
    // dates are the same on every machine; install it as the clock service.
    ManualWallClock& FrameClock() { return frameClock_; }
    // Records the addresses the app asked to open; opens none.
    RecordingUrlOpener& Urls() { return urls_; }
    Vector2 Size() const { return options_.size; }
    float PixelRatio() const { return options_.pixelRatio; }

    // Tells the app its size, then draws it once so a screenshot taken before
    // any frame shows the first screen. The app must outlive the runtime's use of it.
    void Attach(Application& app);

    // Events go straight to the app; they count for the next frame.
    void Pointer(const PointerEvent& event);
    void Key(const KeyEvent& event);

    // One frame: Frame(1/60 s), then Draw into the surface if the app's
    // picture changed (the surface keeps the last one).
    void RunFrame();
    void RunFrames(int count);
    // Frames until at least seconds of game time have passed.
    void RunSeconds(float seconds);
    int FrameCount() const { return frames_; }
    double Seconds() const { return frames_ * static_cast<double>(FRAME_SECONDS); }

    // Redraws the current state without advancing time.
    void Draw();
    int DrawCount() const { return draws_; }
    // Writes the last drawing as PNG (device pixels); false, with a log line
    // naming the path, when it cannot be written.
    bool SavePng(const std::filesystem::path& file) const;
    // The colour drawn at a logical position (straight alpha).
    Color PixelAt(Vector2 logical) const;

private:
    struct Surface;

    Application& App() const;
    bool NeedsDraw();

    Options options_;
    SilentAudioDevice audio_{true};
    ManualWallClock frameClock_;
    RecordingUrlOpener urls_;
    std::unique_ptr<Surface> surface_;
    Application* app_ = nullptr;
    int frames_ = 0;
    int draws_ = 0;
};

}  // namespace Orvane
