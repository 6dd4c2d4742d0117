#pragma once

#include "platform/Result.h"
#include "platform/Vector2.h"

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Orvane {

// How the desktop app runs, from the arguments DesktopOptions left over:
//   --window WxH        window size in logical pixels (native; default 1280x800)
//   --fullscreen        fill the screen (native)
//   --bench             open the recogniser bench instead of the home screen
//   --dialog NAME       open the dialog of that template name on the first
//                       screen ("SettingDialog"; docs/automation.md)
//   --events            print the local analytics event log as JSON lines and quit
//   --headless          no window: replay --script on the headless runtime
//   --script FILE       the automation script (docs/automation.md)
//   --size WxH          headless canvas size in logical pixels (default 1280x800)
//   --pixel-ratio R     headless device pixels per logical pixel (default 1)
//   --output DIR        where screenshots and dumps go (default: current folder)
//   --help, --version   print the usage or the version and run nothing
struct LaunchOptions {
    Vector2 windowSize{1280.0f, 800.0f};
    bool fullscreen = false;
    bool headless = false;
    bool bench = false;
    bool events = false;
    std::string dialog;
    std::filesystem::path script;
    Vector2 headlessSize{1280.0f, 800.0f};
    float pixelRatio = 1.0f;
    std::filesystem::path outputDir = ".";
    bool help = false;
    bool version = false;

    static Result<LaunchOptions> Parse(std::span<const std::string> args);
    // A size like "1280x800", as --window and --size take it; nothing when it is not one.
    static std::optional<Vector2> ParseSize(std::string_view text);
    static constexpr const char* USAGE =
        "usage: orvane [--window WxH] [--fullscreen] [--bench] [--dialog NAME] [--data-dir DIR] [--resources DIR]\n"
        "       orvane --events [--data-dir DIR]\n"
        "       orvane --headless --script FILE.json [--size WxH] [--pixel-ratio R] [--dialog NAME] [--output DIR]\n"
        "       orvane --help | --version";
};

}  // namespace Orvane
