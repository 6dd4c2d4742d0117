// Renders every screen and dialog of the app to PNG on the headless runtime,
// on a tablet in both orientations and on a phone, for reviewing the look:
//   screenshot_tour OUTPUT_DIR [--resources DIR]
// Each picture gets its scene dump beside it (same name, .json).
// Preferences live in memory only, so the tour never touches a learner's data.
#include "TourScreen.h"
#include "TourShot.h"

#include "platform/NodeState.h"
#include "platform/Stage.h"
#include "platform/desktop/DesktopOptions.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <span>
#include <string>

namespace {

using namespace Orvane;

constexpr const char* USAGE = "usage: screenshot_tour OUTPUT_DIR [--resources DIR]";

// The scene dump beside the picture: both roots with every node's canvas
// rectangle, for checks over the tour (touch targets) and for review.
bool WriteDump(Stage& stage, const std::filesystem::path& file) {
    const float height = stage.ScreenSize().y;
    const nlohmann::json dump{{"screen", {stage.ScreenSize().x, height}},
                              {"roots", {NodeState::Describe(stage.PersistentRoot(), height, true),
                                         NodeState::Describe(stage.SceneRoot(), height, true)}}};
    std::ofstream out(file);
    out << dump.dump(1) << '\n';
    if (out) return true;
    std::fprintf(stderr, "screenshot_tour: cannot write %s\n", file.c_str());
    return false;
}

// Fresh services and a fresh stage for one picture, so each starts as a first launch.
bool TakeShot(const TourShot& shot, Vector2 size, const std::filesystem::path& resources,
              const std::filesystem::path& file) {
    Result<std::unique_ptr<TourScreen>> screen = TourScreen::Show(shot, size, resources);
    if (!screen) {
        std::fprintf(stderr, "screenshot_tour: %s\n", screen.ErrorMessage().c_str());
        return false;
    }
    return (*screen)->Runtime().SavePng(file) &&
           WriteDump((*screen)->GetStage(), std::filesystem::path(file).replace_extension(".json"));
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

    const Vector2 sizes[] = {{1280.0f, 800.0f}, {800.0f, 1280.0f}, TourShot::PHONE};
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
