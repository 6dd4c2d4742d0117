#pragma once

#include "platform/Result.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Orvane {

// A replayable list of automation steps read from JSON (docs/automation.md):
//   {"steps": [{"do": "tap", "node": "PlayButton"}, {"do": "wait", "seconds": 1}, ...]}
// Every step is checked when the script is read, so a typo fails before the
// app runs, with the step's number and what is wrong.
class AutomationScript {
public:
    struct Step {
        int number = 0;  // 1-based, for messages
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
