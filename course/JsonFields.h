#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace Orvane {

// Typed reads of object members that never throw: a member that is absent or
// of another kind answers nullopt (or nullptr), so the caller can report it.
class JsonFields {
public:
    using Json = nlohmann::json;

    // Parses without exceptions; nullopt for text that is not JSON.
    static std::optional<Json> Parse(std::string_view text);

    // A whole number that fits in 32 bits.
    static std::optional<int> Int(const Json& object, std::string_view key);
    static std::optional<std::string> Text(const Json& object, std::string_view key);
    static const Json* Array(const Json& object, std::string_view key);
};

}  // namespace Orvane
