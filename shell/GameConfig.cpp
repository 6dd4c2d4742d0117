/*
 * Reads the configuration record from JSON and writes it back under the same member names. Parse
 * works on a copy of base, and the first bad member drops that copy, so the caller gets either a
 * complete record or an error.
 */
#include "shell/GameConfig.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace Orvane {
namespace {

using nlohmann::json;

// Both readers return true for a missing member and leave out as it was; false means that fault
// has been filled in.
bool ReadString(const json& object, const char* name, std::string& out, std::string& fault) {
    const auto member = object.find(name);
    if (member == object.end()) return true;
    if (!member->is_string()) {
        fault = std::string("\"") + name + "\" is not a string";
        return false;
    }
    out = member->get<std::string>();
    return true;
}

bool ReadInt(const json& object, const char* name, std::int32_t& out, std::string& fault) {
    const auto member = object.find(name);
    if (member == object.end()) return true;
    constexpr std::int64_t LOWEST = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t HIGHEST = std::numeric_limits<std::int32_t>::max();
    bool fits = false;
    // Unsigned values are tested first because is_number_integer is true for them too:
    // 18446744073709551615 read as a signed 64-bit number would become -1 and pass. Here
    // 3000000000 fails against 2147483647, -5 takes the second branch, and 5.0 matches neither, so
    // it is refused.
    if (member->is_number_unsigned())
        fits = member->get<std::uint64_t>() <= static_cast<std::uint64_t>(HIGHEST);
    else if (member->is_number_integer())
        fits = member->get<std::int64_t>() >= LOWEST && member->get<std::int64_t>() <= HIGHEST;
    if (!fits) {
        fault = std::string("\"") + name + "\" is not a 32-bit integer";
        return false;
    }
    out = member->get<std::int32_t>();
    return true;
}

}  // namespace

Result<GameConfig> GameConfig::Parse(std::string_view text, const GameConfig& base) {
    const json object = json::parse(text, nullptr, false);
    if (!object.is_object()) return Error{"the configuration is not a JSON object"};
    GameConfig config = base;
    std::string fault;
    if (const auto units = object.find("adUnits"); units != object.end()) {
        if (!units->is_object()) return Error{"\"adUnits\" is not an object"};
        if (!ReadString(*units, "androidRewarded", config.adUnits.androidRewarded, fault))
            return Error{fault};
    }
    // The chain stops at the first failure, so fault names the first bad member in this order.
    if (!ReadInt(object, "rewardedVideoPeriod", config.rewardedVideoPeriod, fault) ||
        !ReadInt(object, "rewardedVideoAmount", config.rewardedVideoAmount, fault) ||
        !ReadString(object, "androidPackageID", config.androidPackageID, fault))
        return Error{fault};
    return config;
}

std::string GameConfig::ToJson() const {
    const nlohmann::ordered_json object{
        {"adUnits", {{"androidRewarded", adUnits.androidRewarded}}},
        {"rewardedVideoPeriod", rewardedVideoPeriod},
        {"rewardedVideoAmount", rewardedVideoAmount},
        {"androidPackageID", androidPackageID},
    };
    // Writes one compact line with the members in the order given above. The replace handler
    // substitutes invalid UTF-8 in a string, where the default handler would throw.
    return object.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace Orvane
