// Renders every screen and dialog of the app to PNG on the headless runtime,
// for reviewing the look: by default on a tablet and a phone at their pixel
// densities and on the reference screen upright:
//   screenshot_tour OUTPUT_DIR [--resources DIR] [--size WxH[@R] ...]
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

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace Orvane;

const CommandLine::Grammar GRAMMAR{
    .program = "screenshot_tour",
    .usage = "usage: screenshot_tour OUTPUT_DIR [--resources DIR] [--size WxH[@R] ...]\n"
             "  --size WxH[@R]  canvas size of every picture and its pixel ratio (1 unless given),\n"
             "                  repeatable (default: 1280x800@2, 800x1280 and 390x844@3)\n",
    .valued = {"--resources", "--size"},
    .minPositional = 1,
    .maxPositional = 1,
};
// 2026-12-23 09:00 local: a fixed day, so dated screens look the same on every run.
constexpr double TOUR_TIME = 1'798'016'400.0;

struct Screen {
    Vector2 size;  // logical pixels
    int pixelRatio = 1;
};
const std::vector<Screen> DEFAULT_SCREENS{{{1280.0f, 800.0f}, 2}, {{800.0f, 1280.0f}, 1}, {{390.0f, 844.0f}, 3}};

// "390x844@3", or "390x844" for a pixel ratio of 1; whole ratios from 1 to 8.
std::optional<Screen> ParseScreen(std::string_view text) {
    const std::size_t at = text.find('@');
    const std::optional<Vector2> size = LaunchOptions::ParseSize(text.substr(0, at));
    if (!size) return std::nullopt;
    Screen screen{*size};
    if (at == std::string_view::npos) return screen;
    const std::string_view ratio = text.substr(at + 1);
    const auto [end, failure] = std::from_chars(ratio.data(), ratio.data() + ratio.size(), screen.pixelRatio);
    if (failure != std::errc() || end != ratio.data() + ratio.size() || screen.pixelRatio < 1 || screen.pixelRatio > 8)
        return std::nullopt;
    return screen;
}

// "home_1280x800@2.png"; a ratio of 1 is left out ("home_800x1280.png").
std::string FileName(const TourShot& shot, const Screen& screen) {
    std::string name = shot.name + "_" + std::to_string(static_cast<int>(screen.size.x)) + "x" +
                       std::to_string(static_cast<int>(screen.size.y));
    if (screen.pixelRatio != 1) name += "@" + std::to_string(screen.pixelRatio);
    return name + ".png";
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
    HeadlessRuntime runtime({screen.size, static_cast<float>(screen.pixelRatio), resources});
    ScopedServices services({.preferences = &store, .resources = &reader, .clock = &clock, .random = &random,
                             .cipher = &cipher});
    AppStartup app(runtime.Audio(), runtime.Urls(), static_cast<SceneIndex>(shot.sceneIndex));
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
        const std::optional<Screen> screen = ParseScreen(text);
        if (!screen) return line.Misuse("--size: \"" + text + "\" is not a size like 1280x800 or 390x844@3");
        screens.push_back(*screen);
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
