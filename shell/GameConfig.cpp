/*
 * Turns configuration text into a checked GameConfig and writes a record back out as JSON. Parse
 * fills a copy of the base record through two readers, which overwrite a field of that copy only
 * when its member is present and valid. A reader that refuses a member returns false with the
 * reason in fault, and Parse hands that on as its Error, so the half-filled copy is dropped.
 */
#include "shell/GameConfig.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace Orvane {
namespace {

using nlohmann::json;

// An absent member counts as success and leaves out untouched, which is how the base value
// survives.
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

bool ReadInt(const json& object, const char* name, std::int32_t lowest, std::int32_t highest,
             std::int32_t& out, std::string& fault) {
    const auto member = object.find(name);
    if (member == object.end()) return true;
    bool integer = false;
    // Unsigned numbers are tested first because is_number_integer is true for them too:
    // 18446744073709551615 read as a signed 64-bit value would become -1 and pass the range test.
    // A number written as 5.0 is a float and is refused.
    if (member->is_number_unsigned())
        integer = member->get<std::uint64_t>() <=
                  static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max());
    else if (member->is_number_integer())
        integer = member->get<std::int64_t>() >= std::numeric_limits<std::int32_t>::min() &&
                  member->get<std::int64_t>() <= std::numeric_limits<std::int32_t>::max();
    if (!integer) {
        fault = std::string("\"") + name + "\" is not a 32-bit integer";
        return false;
    }
    const std::int32_t value = member->get<std::int32_t>();
    if (value < lowest || value > highest) {
        fault = std::string("\"") + name + "\" is " + std::to_string(value) + ", not " +
                std::to_string(lowest) + " to " + std::to_string(highest);
        return false;
    }
    out = value;
    return true;
}

}  // namespace

Result<GameConfig> GameConfig::Parse(std::string_view text, const GameConfig& base) {
    // With exceptions turned off, malformed text gives a discarded value, which is not an object,
    // so the next test catches both cases.
    const json object = json::parse(text, nullptr, false);
    if (!object.is_object()) return Error{"the configuration is not a JSON object"};
    GameConfig config = base;
    std::string fault;
    if (const auto units = object.find("adUnits"); units != object.end()) {
        if (!units->is_object()) return Error{"\"adUnits\" is not an object"};
        if (!ReadString(*units, "androidRewarded", config.adUnits.androidRewarded, fault))
            return Error{fault};
    }
    // The chain stops at the first member refused, so fault describes that one.
    if (!ReadInt(object, "rewardedVideoPeriod", MIN_PERIOD, MAX_PERIOD, config.rewardedVideoPeriod, fault) ||
        !ReadInt(object, "rewardedVideoAmount", MIN_AMOUNT, MAX_AMOUNT, config.rewardedVideoAmount, fault) ||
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
    // Bytes that are not valid UTF-8 become replacement characters; the default handler would
    // throw on them.
    return object.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace Orvane
