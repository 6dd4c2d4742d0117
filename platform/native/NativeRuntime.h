#pragma once

#include "platform/core/Vector2.h"
#include "platform/native/SdlUrlOpener.h"
#include "platform/scene/Application.h"
#include "platform/services/AudioDevice.h"

#include <filesystem>
#include <memory>
#include <string>

namespace Orvane {

// Runs an application in an SDL2 window: resizable, high-density aware,
// mouse and touch, cairo drawing into a streaming texture, frames paced at
// the app's TargetFrameRate, SDL2_mixer audio (silent without a device).
// Create the runtime, build the app with Audio() and Urls(), then Run it.
class NativeRuntime {
public:
    // How often writes that a busy store kept back try again (PreferencesStore::RetryPending).
    static constexpr float STORE_RETRY_SECONDS = 1.0f;

    struct Options {
        int width = 1280;  // logical window size
        int height = 800;
        bool fullscreen = false;
        std::string title = "Orvane";
        std::filesystem::path resourceRoot;
        bool quitAfterFirstFrame = false;  // Run ends once a first frame is presented (start-up timing)
    };

    explicit NativeRuntime(Options options);
    ~NativeRuntime();
    NativeRuntime(const NativeRuntime&) = delete;
    NativeRuntime& operator=(const NativeRuntime&) = delete;

    // False when no window could be opened; Error() says why.
    bool Ok() const;
    const std::string& Error() const { return error_; }
    AudioDevice& Audio() { return *audio_; }
    UrlOpener& Urls() { return urls_; }

    // Loops until the window closes or the app wants to quit.
    void Run(Application& app);
    // One turn of the loop without pacing: events, Frame(dt), then Draw and
    // present if the picture changed or the window lost it.
    // False once the window was closed or the app wants to quit.
    bool RunFrame(Application& app, float deltaSeconds);

private:
    struct Window;

    std::string error_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<AudioDevice> audio_;
    SdlUrlOpener urls_;
    bool quitAfterFirstFrame_ = false;
};

}  // namespace Orvane
