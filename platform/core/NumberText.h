#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Orvane {

// Numbers as text in one fixed form ("." decimal point, no grouping, no
// surrounding space), independent of the current locale, so that text written
// under one number format parses under any other. Parses accept exactly the
// whole text: no leading or trailing characters.
class NumberText {
public:
    NumberText() = delete;

    static std::string FormatInt(std::int64_t value);
    // Shortest of 15 or 17 significant digits that reads back to the same
    // double; "Infinity", "-Infinity" and "NaN" for the special values.
    static std::string FormatDouble(double value);
    // 7 significant digits, or 9 when 7 do not read back to the same float.
    static std::string FormatFloat(float value);

    static std::optional<std::int64_t> ParseInt64(std::string_view text);
    static std::optional<std::int32_t> ParseInt32(std::string_view text);
    static std::optional<double> ParseDouble(std::string_view text);
    // Fails for a number outside the float range.
    static std::optional<float> ParseFloat(std::string_view text);
};

}  // namespace Orvane
