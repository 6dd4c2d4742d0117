/*
 * Converts achievements from JSON and back. Reading is lenient: each value goes through Text
 * first, so numbers and flags may be quoted or bare. Write puts all values out as strings, which
 * Parse accepts again.
 */
#include "rewards/AchievementRecord.h"

#include "platform/core/NumberText.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace Orvane {
namespace {

using nlohmann::json;

// Missing and null members give empty text; other values that are not strings give their JSON
// form, so a bare 5 reads as "5".
std::string Text(const json& object, const char* name) {
    const auto member = object.find(name);
    if (member == object.end() || member->is_null()) return {};
    if (member->is_string()) return member->get<std::string>();
    return member->dump();
}

// Case does not matter for "true" and "false". Other text counts as true unless it is empty, so a
// missing or null member is false.
bool Boolean(const json& object, const char* name) {
    std::string text = Text(object, name);
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    if (text == "true") return true;
    if (text == "false") return false;
    return !text.empty();
}

// The fallback applies only when the member is absent. One that is null or not a number gives 0,
// so totalStep can be 0 despite its fallback of 1.
std::int32_t Integer(const json& object, const char* name, std::int32_t missing) {
    if (!object.contains(name)) return missing;
    return NumberText::ParseInt32(Text(object, name)).value_or(0);
}

}  // namespace

Achievement AchievementRecord::Parse(const json& object) {
    Achievement achievement;
    if (!object.is_object()) return achievement;
    achievement.id = Text(object, "id");
    achievement.description = Text(object, "description");
    achievement.icon = Text(object, "icon");
    achievement.isUnlocked = Boolean(object, "isUnlocked");
    achievement.type = Text(object, "type");
    achievement.totalStep = Integer(object, "totalStep", 1);
    achievement.currentStep = Integer(object, "currentStep", 0);
    achievement.reward.type = Text(object, "reward_type");
    achievement.reward.number = Integer(object, "reward_number", 0);
    achievement.reward.received = Boolean(object, "isRewardReceived");
    return achievement;
}

std::optional<Achievement> AchievementRecord::ParseText(std::string_view text) {
    // With exceptions turned off, malformed text yields a discarded value; that is not an object,
    // so it ends as nullopt too.
    const json object = json::parse(text, nullptr, false);
    if (!object.is_object()) return std::nullopt;
    return Parse(object);
}

std::string AchievementRecord::Write(const Achievement& achievement) {
    const std::pair<const char*, std::string> members[] = {
        {"id", achievement.id},
        {"description", achievement.description},
        {"icon", achievement.icon},
        {"isUnlocked", achievement.isUnlocked ? "true" : "false"},
        {"type", achievement.type},
        {"currentStep", NumberText::FormatInt(achievement.currentStep)},
        {"totalStep", NumberText::FormatInt(achievement.totalStep)},
        {"reward_type", achievement.reward.type},
        {"reward_number", NumberText::FormatInt(achievement.reward.number)},
        {"isRewardReceived", achievement.reward.received ? "true" : "false"},
    };
    // Put together by hand to keep the members in the order listed; a json object would sort them
    // by name.
    std::string record = "{";
    for (const auto& [name, value] : members) {
        if (record.size() > 1) record += ", ";
        // The replace handler swaps invalid UTF-8 for the replacement character, where the default
        // would throw.
        record += json(name).dump() + ":" + json(value).dump(-1, ' ', false, json::error_handler_t::replace);
    }
    return record + "}";
}

}  // namespace Orvane
