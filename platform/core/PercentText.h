#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Orvane {

// Text carried in a line-based format: the bytes a format reserves written as
// "%XX" (two upper-case hexadecimal digits), "%" always among them, so any
// byte survives.
class PercentText {
public:
    PercentText() = delete;

    // Appends `text` to `out`, escaping "%" and every byte for which `reserved` is true.
    static void Append(std::string& out, std::string_view text, bool (*reserved)(unsigned char byte));
    // The text back; nullopt for a "%" not followed by two hexadecimal digits.
    static std::optional<std::string> Read(std::string_view text);
};

}  // namespace Orvane
