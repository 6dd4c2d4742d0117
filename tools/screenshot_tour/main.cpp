// Renders every screen and dialog of the app to PNG in both orientations on
// the headless runtime, for reviewing the look:
//   screenshot_tour OUTPUT_DIR [--resources DIR] [--size WxH ...]
// Preferences live in memory only, so the tour never touches a learner's data.
#include "TourShot.h"

#include "app/AppStartup.h"
#include "platform/CipherSettings.h"
#include "platform/CommandLine.h"
#include "platform/FileResourceReader.h"
#include "platform/ManualWallClock.h"
#include "platform/MemoryPreferencesStore.h"
#include "platform/ScopedServices.h"
#include "platform/SeededRandomSource.h"
#include "platform/desktop/DesktopOptions.h"
#include "platform/desktop/LaunchOptions.h"
#include "platform/desktop/OpenSslStringCipher.h"
#include "platform/headless/HeadlessRuntime.h"

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace Orvane;

const CommandLine::Grammar GRAMMAR{
    .program = "screenshot_tour",
    .usage = "usage: screenshot_tour OUTPUT_DIR [--resources DIR] [--size WxH ...]\n"
             "  --size WxH   canvas size of every picture, repeatable (default: 1280x800 and 800x1280)\n",
    .valued = {"--resources", "--size"},
    .minPositional = 1,
    .maxPositional = 1,
};
// 2026-12-23 09:00 local: a fixed day, so dated screens look the same on every run.
constexpr double TOUR_TIME = 1'798'016'400.0;

// Fresh services and a fresh stage for one picture, so each starts as a first launch.
bool TakeShot(const TourShot& shot, Vector2 size, const std::filesystem::path& resources,
              const std::filesystem::path& file) {
    FileResourceReader reader(resources);
    Result<CipherSettings> settings = CipherSettings::Load(reader);
    if (!settings) {
        std::fprintf(stderr, "screenshot_tour: %s\n", settings.ErrorMessage().c_str());
        return false;
    }
    MemoryPreferencesStore store;
    ManualWallClock clock(TOUR_TIME);
    SeededRandomSource random(1);
    OpenSslStringCipher cipher(settings->cipherSalt);
    HeadlessRuntime runtime({size, 1.0f, resources});
    ScopedServices services({.preferences = &store, .resources = &reader, .clock = &clock, .random = &random,
                             .cipher = &cipher});
    AppStartup app(runtime.Audio(), static_cast<SceneIndex>(shot.sceneIndex));
    runtime.Attach(app.GetStage());
    runtime.RunFrame();  // builds the scene
    if (shot.prepare) shot.prepare(app.GetStage());
    runtime.RunSeconds(shot.settleSeconds);
    return runtime.SavePng(file);
}

}  // namespace

int main(int argc, char** argv) {
    const CommandLine line(GRAMMAR, argc, argv);
    if (auto status = line.EarlyExit()) return *status;
    std::vector<Vector2> sizes;
    for (const std::string& text : line.Values("--size")) {
        const std::optional<Vector2> size = LaunchOptions::ParseSize(text);
        if (!size) return line.Misuse("--size: \"" + text + "\" is not a size like 1280x800");
        sizes.push_back(*size);
    }
    if (sizes.empty()) sizes = {{1280.0f, 800.0f}, {800.0f, 1280.0f}};
    DesktopOptions desktop;
    desktop.resourcesDir = line.Value("--resources");
    Result<std::filesystem::path> resources = desktop.ResourceRoot();
    if (!resources) {
        std::fprintf(stderr, "screenshot_tour: %s\n", resources.ErrorMessage().c_str());
        return 1;
    }
    const std::filesystem::path output = line.Positional().front();
    std::error_code error;
    std::filesystem::create_directories(output, error);
    if (error) {
        std::fprintf(stderr, "screenshot_tour: cannot create %s: %s\n", output.c_str(), error.message().c_str());
        return 1;
    }

    int written = 0;
    for (const TourShot& shot : TourShot::All()) {
        for (Vector2 size : sizes) {
            const std::string name = shot.name + "_" + std::to_string(static_cast<int>(size.x)) + "x" +
                                     std::to_string(static_cast<int>(size.y)) + ".png";
            if (!TakeShot(shot, size, *resources, output / name)) return 1;
            ++written;
        }
    }
    std::printf("screenshot_tour: %d pictures in %s\n", written, output.c_str());
    return 0;
}
