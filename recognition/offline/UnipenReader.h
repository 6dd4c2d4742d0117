#pragma once

#include "recognition/TimedPoint.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Orvane {

// Digits of a UNIPEN text file as the tablet recorded them: ".SEGMENT DIGIT"
// opens a digit, ".COMMENT <label> <writer> <index>" names it, each
// ".PEN_DOWN" ... ".PEN_UP" block is one stroke of "x y" lines and ".DT <ms>"
// is the pause before the next stroke.
class UnipenReader {
public:
    static constexpr float SAMPLE_RATE = 100.0f;  // tablet samples per second
    // Coordinates (tablet units) and pauses (ms) must be finite and at most
    // this large; the recordings stay far below.
    static constexpr float MAX_VALUE = 1.0e6f;

    struct Digit {
        int label = 0;
        int writer = 0;
        int index = 0;  // the writer's own sample number
        // Tablet units (y up); sample i of a stroke at i / SAMPLE_RATE seconds
        // after the stroke's start, strokes separated by their pauses.
        std::vector<TimedStroke> strokes;
    };

    // Every digit of `text`, or none with `error` naming the line that is wrong.
    static std::optional<std::vector<Digit>> Parse(std::string_view text, std::string& error);
    static std::optional<std::vector<Digit>> Load(const std::filesystem::path& path, std::string& error);
};

}  // namespace Orvane
