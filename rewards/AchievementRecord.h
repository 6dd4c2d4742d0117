#pragma once

#include "rewards/Achievement.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace Orvane {

// The text forms of an achievement: an element of the packaged list, and the
// stored progress record, a JSON object whose every value is a string.
//
// Values of either form are read through their text: a boolean is true for
// "true" and false for "false" in any letter case, otherwise true when the
// text is not empty; an integer is the decimal number of the text, 0 when it
// does not parse. A missing "totalStep" counts as 1, a missing "currentStep" as 0.
class AchievementRecord {
public:
    AchievementRecord() = delete;

    static Achievement Parse(const nlohmann::json& object);
    // Nothing when the text is not a JSON object.
    static std::optional<Achievement> ParseText(std::string_view json);

    // {"id":"...", "description":"...", ...} with the members in their fixed
    // order, every value a JSON string, ", " between members and no other space.
    static std::string Write(const Achievement& achievement);
};

}  // namespace Orvane
