#pragma once

#include "platform/core/Result.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Orvane {

// A replayable list of automation steps read from JSON (docs/automation.md):
//   {"steps": [{"do": "tap", "node": "PlayButton"}, {"do": "wait", "seconds": 1}, ...]}
// Every step is checked when the script is read, each field's kind and range
// included, so a typo fails before the app runs, with the step's number and
// what is wrong. File names stay below their folder (no absolute path, no "..").
class AutomationScript {
public:
    static constexpr std::uintmax_t MAX_BYTES = 1 << 20;
    static constexpr int MAX_DEPTH = 16;             // of nested lists and objects
    static constexpr double MAX_POSITION = 65536.0;  // canvas pixels either way
    static constexpr double MAX_SECONDS = 3600.0;    // a wait or a drag
    static constexpr double MAX_FRAMES = MAX_SECONDS * 60.0;
    static constexpr double MIN_RATE = 0.01;  // of a stroke replay
    static constexpr double MAX_RATE = 100.0;

    struct Step {
        int number = 0;    // 1-based, for messages
        std::string kind;  // the value of "do"
        nlohmann::json fields;
    };

    static Result<AutomationScript> Parse(std::string_view text, std::string_view source);
    static Result<AutomationScript> Load(const std::filesystem::path& file);

    const std::vector<Step>& Steps() const { return steps_; }
    // Where relative input files (strokes) are looked up: the script's folder.
    const std::filesystem::path& BaseDir() const { return baseDir_; }

private:
    std::vector<Step> steps_;
    std::filesystem::path baseDir_;
};

}  // namespace Orvane
