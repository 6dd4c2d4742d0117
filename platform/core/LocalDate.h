#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Orvane {

// Dates of the device's local clock (WallClock::LocalSecondsSince1970) as
// text, and days counted from 1970-01-01 (day 0), in the proleptic Gregorian calendar.
class LocalDate {
public:
    LocalDate() = delete;

    // "YYYY-MM-DD HH:MM:SS" of the whole second.
    static std::string DateTimeText(double localSeconds);
    // "YYYY-MM-DD".
    static std::string DateText(std::int64_t day);
    static std::int64_t DayOf(double localSeconds);
    // The day of a text that starts with a valid "YYYY-MM-DD"; nullopt otherwise.
    static std::optional<std::int64_t> DayOf(std::string_view text);
};

}  // namespace Orvane
