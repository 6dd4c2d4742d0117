/*
 * Converts between seconds, day numbers and date text. Seconds are floored first to a whole second
 * and then to a day, so times before 1970 fall on negative days. The calendar work is left to
 * std::chrono. Reading a text checks its shape, its digits and the calendar, in that order, before
 * a day is counted.
 */
#include "platform/core/LocalDate.h"

#include <chrono>
#include <cmath>
#include <cstdio>

namespace Orvane {
namespace {

constexpr std::int64_t SECONDS_PER_DAY = 86400;

std::chrono::year_month_day Date(std::int64_t day) {
    return std::chrono::year_month_day{std::chrono::sys_days{std::chrono::days{day}}};
}

// Answers -1 on any non-digit, signs and spaces included; the caller must make sure the range lies
// within the text.
int Digits(std::string_view text, std::size_t from, std::size_t count) {
    int value = 0;
    for (std::size_t i = from; i < from + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return -1;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

// Whole seconds, so that a time just before midnight stays on its day.
std::int64_t WholeSeconds(double localSeconds) { return static_cast<std::int64_t>(std::floor(localSeconds)); }

// Integer division rounds towards zero, so a negative count is rounded up in size first: -1 and
// -86400 both give day -1, and -86401 gives -2.
std::int64_t FloorDay(std::int64_t seconds) {
    return seconds >= 0 ? seconds / SECONDS_PER_DAY : -((-seconds + SECONDS_PER_DAY - 1) / SECONDS_PER_DAY);
}

}  // namespace

std::int64_t LocalDate::DayOf(double localSeconds) { return FloorDay(WholeSeconds(localSeconds)); }

std::string LocalDate::DateText(std::int64_t day) {
    const std::chrono::year_month_day date = Date(day);
    char text[48];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return text;
}

std::string LocalDate::DateTimeText(double localSeconds) {
    const std::int64_t whole = WholeSeconds(localSeconds);
    const std::int64_t day = FloorDay(whole);
    // Not negative even before 1970, since the day was floored: -1 second is day -1, which leaves
    // 86399, shown as 23:59:59.
    const auto second = static_cast<int>(whole - day * SECONDS_PER_DAY);
    char time[48];
    std::snprintf(time, sizeof time, " %02d:%02d:%02d", second / 3600, second / 60 % 60, second % 60);
    return DateText(day) + time;
}

std::optional<std::int64_t> LocalDate::DayOf(std::string_view text) {
    if (text.size() < 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    const int year = Digits(text, 0, 4);
    const int month = Digits(text, 5, 2);
    const int day = Digits(text, 8, 2);
    if (year < 0 || month < 0 || day < 0) return std::nullopt;
    const std::chrono::year_month_day date{std::chrono::year{year},
                                           std::chrono::month{static_cast<unsigned>(month)},
                                           std::chrono::day{static_cast<unsigned>(day)}};
    // Rejects days the calendar lacks, such as 2023-02-29, which the conversion below would
    // otherwise count as 1 March.
    if (!date.ok()) return std::nullopt;
    return std::chrono::sys_days{date}.time_since_epoch().count();
}

}  // namespace Orvane
