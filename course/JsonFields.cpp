/*
 * Looks up object members and checks their kind before converting, so that a mismatch becomes an
 * empty answer instead of an exception. The three typed readers share one lookup, which treats a
 * value that is not an object as having no members.
 */
#include "course/JsonFields.h"

#include <cstdint>
#include <limits>

namespace Orvane {
namespace {

const JsonFields::Json* Member(const JsonFields::Json& object, std::string_view key) {
    if (!object.is_object()) return nullptr;
    const auto found = object.find(key);
    // The pointer refers into the caller's document and is valid only while that document lives
    // unchanged.
    return found == object.end() ? nullptr : &*found;
}

}  // namespace

std::optional<JsonFields::Json> JsonFields::Parse(std::string_view text) {
    // The last argument turns exceptions off; a syntax error then yields a discarded value, tested
    // next.
    Json parsed = Json::parse(text, nullptr, false);
    if (parsed.is_discarded()) return std::nullopt;
    return parsed;
}

std::optional<int> JsonFields::Int(const Json& object, std::string_view key) {
    const Json* value = Member(object, key);
    if (value == nullptr) return std::nullopt;
    constexpr std::int64_t MIN = std::numeric_limits<int>::min();
    constexpr std::int64_t MAX = std::numeric_limits<int>::max();
    // The parser keeps non-negative whole numbers as unsigned. They are compared before narrowing,
    // so 2147483648 is refused rather than wrapped to a negative int.
    if (value->is_number_unsigned()) {
        const auto number = value->get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(MAX)) return std::nullopt;
        return static_cast<int>(number);
    }
    // Numbers written with a fraction or exponent are floating point here, so 3.0 is refused too.
    if (!value->is_number_integer()) return std::nullopt;
    const auto number = value->get<std::int64_t>();
    if (number < MIN || number > MAX) return std::nullopt;
    return static_cast<int>(number);
}

std::optional<std::string> JsonFields::Text(const Json& object, std::string_view key) {
    const Json* value = Member(object, key);
    if (value == nullptr || !value->is_string()) return std::nullopt;
    return value->get<std::string>();
}

const JsonFields::Json* JsonFields::Array(const Json& object, std::string_view key) {
    const Json* value = Member(object, key);
    return value != nullptr && value->is_array() ? value : nullptr;
}

}  // namespace Orvane
