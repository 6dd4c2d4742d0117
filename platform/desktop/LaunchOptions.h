#pragma once

#include "platform/core/Result.h"
#include "platform/core/Vector2.h"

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
//   --report            open the grown-up's report instead of the home screen
//   --lesson TOPIC:N    open lesson N (0-based) of the topic instead of the home screen
//   --dialog NAME       open the dialog of that template name on the first
//                       screen ("SettingDialog"; docs/automation.md)
//   --language CODE     speak this language ("de") instead of the device's
//                       (LANGUAGE, LC_ALL, LC_MESSAGES, LANG); a setting chosen
//                       in the app still comes first
//   --events            print the local analytics event log as JSON lines and quit
//   --quit-after-first-frame  (native) quit once the first frame is on screen,
//                       printing "first frame" on stdout then (start-up timing)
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
    bool report = false;
    std::string lesson;  // "TOPIC:N", read by the app; empty: start at home
    bool events = false;
    bool quitAfterFirstFrame = false;
    std::string dialog;
    std::string language;  // empty: the device's
    std::filesystem::path script;
    Vector2 headlessSize{1280.0f, 800.0f};
    float pixelRatio = 1.0f;
    std::filesystem::path outputDir = ".";
    bool help = false;
    bool version = false;

    // The headless canvas in device pixels (size x ratio): 256 MB at most.
    static constexpr long long MAX_DEVICE_SIDE = 16384;
    static constexpr long long MAX_DEVICE_PIXELS = 8192LL * 8192LL;

    static Result<LaunchOptions> Parse(std::span<const std::string> args);
    // A size like "1280x800", as --window and --size take it; nothing when it is not one.
    static std::optional<Vector2> ParseSize(std::string_view text);
    static constexpr const char* USAGE =
        "usage: orvane [--window WxH] [--fullscreen] [--bench] [--report] [--lesson TOPIC:N] [--dialog NAME] "
        "[--language CODE] [--data-dir DIR]\n"
        "              [--resources DIR] [--quit-after-first-frame]\n"
        "       orvane --events [--data-dir DIR]\n"
        "       orvane --headless --script FILE.json [--size WxH] [--pixel-ratio R] [--report] [--dialog "
        "NAME] "
        "[--language CODE] [--output DIR]\n"
        "       orvane --help | --version";
};

}  // namespace Orvane
