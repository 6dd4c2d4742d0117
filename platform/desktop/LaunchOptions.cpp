/*
 * Turns the argument list into a LaunchOptions or an Error in two stages. Parse walks the
 * arguments once from left to right, setting flags and checking sizes and the ratio through Size
 * and Number. The rules that span several options wait until after the loop, since options may
 * come in any order. ParseSize gives other callers the same size check.
 */
#include "platform/desktop/LaunchOptions.h"

#include <charconv>
#include <cmath>
#include <optional>

namespace Orvane {
namespace {

// The whole text must be one number above zero: from_chars stops at the first character it can't
// use, so "12px" leaves end short and fails. The test !(value > 0.0f) also turns away NaN, which
// value <= 0.0f would let through. Infinity passes here, so callers need their own upper bound.
std::optional<float> Number(std::string_view text) {
    float value = 0.0f;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !(value > 0.0f)) return std::nullopt;
    return value;
}

// "1280x800": both sides positive whole numbers, at most 16384.
std::optional<Vector2> Size(std::string_view text) {
    const auto cross = text.find('x');
    if (cross == std::string_view::npos) return std::nullopt;
    auto width = Number(text.substr(0, cross)), height = Number(text.substr(cross + 1));
    if (!width || !height || *width > 16384 || *height > 16384) return std::nullopt;
    // The bound above has to come first, as it keeps infinity and huge values away from the cast
    // to int. The cast drops a fraction, so 1280.5 differs from 1280 and fails.
    if (*width != static_cast<int>(*width) || *height != static_cast<int>(*height)) return std::nullopt;
    return Vector2{*width, *height};
}

}  // namespace

Result<LaunchOptions> LaunchOptions::Parse(std::span<const std::string> args) {
    LaunchOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& name = args[i];
        // Returns at once, so later arguments and the checks after the loop are skipped; a bad
        // argument before it still gives an error.
        if (name == "--help" || name == "-h") {
            options.help = true;
            return options;
        }
        if (name == "--version") {
            options.version = true;
            return options;
        }
        if (name == "--fullscreen") {
            options.fullscreen = true;
            continue;
        }
        if (name == "--headless") {
            options.headless = true;
            continue;
        }
        if (name == "--bench") {
            options.bench = true;
            continue;
        }
        if (name == "--report") {
            options.report = true;
            continue;
        }
        if (name == "--events") {
            options.events = true;
            continue;
        }
        if (name == "--quit-after-first-frame") {
            options.quitAfterFirstFrame = true;
            continue;
        }
        const bool takesValue = name == "--window" || name == "--size" || name == "--pixel-ratio" ||
                                name == "--script" || name == "--output" || name == "--lesson" ||
                                name == "--dialog" || name == "--language";
        // Tested before a value is looked for, so a mistyped last argument is called unknown
        // rather than short of a value.
        if (!takesValue) return Error{"unknown argument \"" + name + "\"\n" + USAGE};
        if (i + 1 >= args.size()) return Error{name + " needs a value\n" + USAGE};
        // Moves i onto the value, so the loop doesn't read it again as an option name.
        const std::string& value = args[++i];
        if (name == "--script") {
            options.script = value;
            continue;
        }
        if (name == "--output") {
            options.outputDir = value;
            continue;
        }
        if (name == "--lesson") {
            options.lesson = value;
            continue;
        }
        if (name == "--dialog") {
            options.dialog = value;
            continue;
        }
        if (name == "--language") {
            options.language = value;
            continue;
        }
        if (name == "--pixel-ratio") {
            auto ratio = Number(value);
            if (!ratio || *ratio > 8.0f)
                return Error{"--pixel-ratio: \"" + value + "\" is not a ratio between 0 and 8"};
            options.pixelRatio = *ratio;
            continue;
        }
        // Only --window and --size get this far.
        auto size = Size(value);
        if (!size) return Error{name + ": \"" + value + "\" is not a size like 1280x800"};
        (name == "--window" ? options.windowSize : options.headlessSize) = *size;
    }
    // Rounding up counts a partly covered device pixel as a whole one: 1281 x 1.5 = 1921.5 becomes
    // 1922. The area is multiplied as doubles because it can reach 131072 x 131072 before the
    // check, too much for a 32-bit int.
    const double deviceWidth = std::ceil(options.headlessSize.x * options.pixelRatio);
    const double deviceHeight = std::ceil(options.headlessSize.y * options.pixelRatio);
    if (deviceWidth > MAX_DEVICE_SIDE || deviceHeight > MAX_DEVICE_SIDE ||
        deviceWidth * deviceHeight > MAX_DEVICE_PIXELS)
        return Error{
            "--size times --pixel-ratio gives " + std::to_string(static_cast<long long>(deviceWidth)) + "x" +
            std::to_string(static_cast<long long>(deviceHeight)) + " device pixels; at most " +
            std::to_string(MAX_DEVICE_SIDE) + " a side and " + std::to_string(MAX_DEVICE_PIXELS) + " in all"};
    if (options.headless && options.script.empty())
        return Error{std::string("--headless needs --script FILE\n") + USAGE};
    if (!options.headless && !options.script.empty())
        return Error{std::string("--script needs --headless\n") + USAGE};
    if (options.headless && options.quitAfterFirstFrame)
        return Error{
            std::string("--quit-after-first-frame is for the window; a headless run ends with its script\n") +
            USAGE};
    return options;
}

std::optional<Vector2> LaunchOptions::ParseSize(std::string_view text) { return Size(text); }

}  // namespace Orvane
