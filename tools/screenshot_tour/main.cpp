// Renders every screen and dialog of the app to PNG in both orientations on
// the headless runtime, for reviewing the look:
//   screenshot_tour OUTPUT_DIR [--resources DIR]
// Preferences live in memory only, so the tour never touches a learner's data.
#include "TourShot.h"

#include "app/AppStartup.h"
#include "platform/CipherSettings.h"
#include "platform/FileResourceReader.h"
#include "platform/ManualWallClock.h"
#include "platform/MemoryPreferencesStore.h"
#include "platform/ScopedServices.h"
#include "platform/SeededRandomSource.h"
#include "platform/desktop/DesktopOptions.h"
#include "platform/desktop/OpenSslStringCipher.h"
#include "platform/headless/HeadlessRuntime.h"

#include <cstdio>
#include <filesystem>
#include <span>
#include <string>

namespace {

using namespace Orvane;

constexpr const char* USAGE = "usage: screenshot_tour OUTPUT_DIR [--resources DIR]";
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
    Result<DesktopOptions> options = DesktopOptions::Parse(std::span<const char* const>(argv + 1, argc - 1));
    if (!options || options->otherArguments.size() != 1) {
        std::fprintf(stderr, "%s%s%s\n", options ? "" : options.ErrorMessage().c_str(), options ? "" : "\n", USAGE);
        return 2;
    }
    Result<std::filesystem::path> resources = options->ResourceRoot();
    if (!resources) {
        std::fprintf(stderr, "screenshot_tour: %s\n", resources.ErrorMessage().c_str());
        return 1;
    }
    const std::filesystem::path output = options->otherArguments.front();
    std::error_code error;
    std::filesystem::create_directories(output, error);
    if (error) {
        std::fprintf(stderr, "screenshot_tour: cannot create %s: %s\n", output.c_str(), error.message().c_str());
        return 1;
    }

    const Vector2 sizes[] = {{1280.0f, 800.0f}, {800.0f, 1280.0f}};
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
