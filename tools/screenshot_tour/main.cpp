// Renders every screen and dialog of the app to PNG on a tablet, a phone and
// the reference screen upright (or at the --size given), on the headless
// runtime, for reviewing the look:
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
             "  --size WxH   canvas size of every picture at one pixel per point, repeatable\n"
             "               (default: 1280x800 @2, 800x1280 @1 and 390x844 @3)\n",
    .valued = {"--resources", "--size"},
    .minPositional = 1,
    .maxPositional = 1,
};
// 2026-12-23 09:00 local: a fixed day, so dated screens look the same on every run.
constexpr double TOUR_TIME = 1'798'016'400.0;

// A screen a picture is taken on: its logical size and its pixel density.
struct Screen {
    Vector2 size;
    float pixelRatio = 1.0f;
};
// A tablet and a phone at their densities, and the reference screen upright.
const std::vector<Screen> DEFAULT_SCREENS = {{{1280.0f, 800.0f}, 2.0f}, {{800.0f, 1280.0f}, 1.0f}, {{390.0f, 844.0f}, 3.0f}};

std::string FileName(const TourShot& shot, const Screen& screen) {
    return shot.name + "_" + std::to_string(static_cast<int>(screen.size.x)) + "x" +
           std::to_string(static_cast<int>(screen.size.y)) + "@" + std::to_string(static_cast<int>(screen.pixelRatio)) +
           ".png";
}

// Fresh services and a fresh stage for one picture, so each starts as a first launch.
bool TakeShot(const TourShot& shot, const Screen& screen, const std::filesystem::path& resources,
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
    HeadlessRuntime runtime({screen.size, screen.pixelRatio, resources});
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
    std::vector<Screen> screens;
    for (const std::string& text : line.Values("--size")) {
        const std::optional<Vector2> size = LaunchOptions::ParseSize(text);
        if (!size) return line.Misuse("--size: \"" + text + "\" is not a size like 1280x800");
        screens.push_back({*size});
    }
    if (screens.empty()) screens = DEFAULT_SCREENS;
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
        for (const Screen& screen : screens) {
            if (!TakeShot(shot, screen, *resources, output / FileName(shot, screen))) return 1;
            ++written;
        }
    }
    std::printf("screenshot_tour: %d pictures in %s\n", written, output.c_str());
    return 0;
}
