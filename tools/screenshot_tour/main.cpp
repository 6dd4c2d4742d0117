// Renders every screen and dialog of the app to PNG on the headless runtime,
// on a tablet in both orientations and on a phone (or at the --size given),
// for reviewing the look:
//   screenshot_tour OUTPUT_DIR [--resources DIR] [--size WxH[@R] ...] [--language CODE] [--only TEXT]
// Each picture gets its scene dump beside it (same name, .json).
// Preferences live in memory only, so the tour never touches a learner's data.
#include "TourScreen.h"
#include "TourShot.h"

#include "platform/core/CommandLine.h"
#include "platform/desktop/DesktopOptions.h"
#include "platform/desktop/LaunchOptions.h"
#include "platform/scene/NodeState.h"
#include "platform/scene/Stage.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace Orvane;

const CommandLine::Grammar GRAMMAR{
    .program = "screenshot_tour",
    .usage =
        "usage: screenshot_tour OUTPUT_DIR [--resources DIR] [--size WxH[@R] ...] [--language CODE]\n"
        "                      [--only TEXT]\n"
        "  --size WxH[@R]   canvas size of every picture in points, at R pixels per point (default 1),\n"
        "                   repeatable (default: 1280x800@2, 800x1280@1 and 390x844@3)\n"
        "  --language CODE  the language of the texts (\"de\"; default English), or \"longest\":\n"
        "                   the one whose texts are longest, for checking that texts fit\n"
        "  --only TEXT      only the pictures whose name contains TEXT\n",
    .valued = {"--resources", "--size", "--language", "--only"},
    .minPositional = 1,
    .maxPositional = 1,
};

// The scene dump beside the picture: both roots with every node's canvas
// rectangle, for checks over the tour (touch targets) and for review.
bool WriteDump(Stage& stage, const std::filesystem::path& file) {
    const float height = stage.ScreenSize().y;
    const nlohmann::json dump{{"screen", {stage.ScreenSize().x, height}},
                              {"roots",
                               {NodeState::Describe(stage.PersistentRoot(), height, true),
                                NodeState::Describe(stage.SceneRoot(), height, true)}}};
    std::ofstream out(file);
    out << dump.dump(1) << '\n';
    if (out) return true;
    std::fprintf(stderr, "screenshot_tour: cannot write %s\n", file.c_str());
    return false;
}

// A tablet and a phone at their pixel densities, and the reference screen upright.
const std::vector<TourScreen::Screen> DEFAULT_SCREENS = {
    {{1280.0f, 800.0f}, 2.0f}, {{800.0f, 1280.0f}, 1.0f}, {TourShot::PHONE, 3.0f}};

// Fresh services and a fresh stage for one picture, so each starts as a first launch.
bool TakeShot(const TourShot& shot, const TourScreen::Screen& size, const std::filesystem::path& resources,
              const std::string& language, const std::filesystem::path& file) {
    Result<std::unique_ptr<TourScreen>> screen = TourScreen::Show(shot, size, resources, language);
    if (!screen) {
        std::fprintf(stderr, "screenshot_tour: %s\n", screen.ErrorMessage().c_str());
        return false;
    }
    return (*screen)->Runtime().SavePng(file) &&
           WriteDump((*screen)->GetStage(), std::filesystem::path(file).replace_extension(".json"));
}

// "844x390" or "844x390@3": the size in points and the pixels per point.
std::optional<TourScreen::Screen> ParseScreen(const std::string& text) {
    const std::size_t at = text.find('@');
    const std::optional<Vector2> size = LaunchOptions::ParseSize(text.substr(0, at));
    if (!size) return std::nullopt;
    if (at == std::string::npos) return TourScreen::Screen{*size, 1.0f};
    const std::string ratio = text.substr(at + 1);
    char* end = nullptr;
    const float pixelRatio = std::strtof(ratio.c_str(), &end);
    if (ratio.empty() || *end != '\0' || !(pixelRatio >= 1.0f && pixelRatio <= 4.0f)) return std::nullopt;
    return TourScreen::Screen{*size, pixelRatio};
}

}  // namespace

int main(int argc, char** argv) {
    const CommandLine line(GRAMMAR, argc, argv);
    if (auto status = line.EarlyExit()) return *status;
    std::vector<TourScreen::Screen> sizes;
    for (const std::string& text : line.Values("--size")) {
        const std::optional<TourScreen::Screen> screen = ParseScreen(text);
        if (!screen) return line.Misuse("--size: \"" + text + "\" is not a size like 1280x800 or 844x390@3");
        sizes.push_back(*screen);
    }
    if (sizes.empty()) sizes = DEFAULT_SCREENS;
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
        std::fprintf(stderr, "screenshot_tour: cannot create %s: %s\n", output.c_str(),
                     error.message().c_str());
        return 1;
    }

    std::string language = line.Value("--language");
    if (language == "longest") language = TourScreen::LongestLanguage(*resources);

    const std::string only = line.Value("--only");
    int written = 0;
    for (const TourShot& shot : TourShot::All()) {
        if (shot.name.find(only) == std::string::npos) continue;
        for (const TourScreen::Screen& size : sizes) {
            const std::string name = shot.name + "_" + std::to_string(static_cast<int>(size.size.x)) + "x" +
                                     std::to_string(static_cast<int>(size.size.y)) + ".png";
            if (!TakeShot(shot, size, *resources, language, output / name)) return 1;
            ++written;
        }
    }
    std::printf("screenshot_tour: %d pictures in %s%s\n", written, output.c_str(),
                language.empty() ? "" : (" (language " + language + ")").c_str());
    return 0;
}
