// Local dates as text and as day numbers, across month, year and leap days.
#include "platform/core/LocalDate.h"

#include <gtest/gtest.h>

namespace Orvane {
namespace {

TEST(LocalDate, WritesAndReadsDatesAndTimes) {
    const struct {
        double seconds;
        const char* text;
    } cases[] = {
        {0.0, "1970-01-01 00:00:00"},
        {86399.999, "1970-01-01 23:59:59"},  // a fraction before midnight stays on its day
        {-0.5, "1969-12-31 23:59:59"},
        {951782400.0 + 3723.0, "2000-02-29 01:02:03"},
        {1798761600.0, "2027-01-01 00:00:00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LocalDate::DateTimeText(c.seconds), c.text);
        EXPECT_EQ(LocalDate::DayOf(std::string_view(c.text)), LocalDate::DayOf(c.seconds)) << c.text;
        EXPECT_EQ(LocalDate::DateText(LocalDate::DayOf(c.seconds)), std::string(c.text).substr(0, 10));
    }
}

TEST(LocalDate, RefusesWhatIsNoDate) {
    for (const char* text : {"", "2027-1-01", "2027-02-30 10:00:00", "2027-13-01", "20270101", "2027-0a-01"})
        EXPECT_EQ(LocalDate::DayOf(std::string_view(text)), std::nullopt) << text;
}

}  // namespace
}  // namespace Orvane
