/*
 * Checks number text from both sides: formatted values are parsed back and compared, parsed text
 * is held against what a classic-locale stream reads, and malformed or out-of-range text must come
 * back as an empty optional. The last test repeats the basic conversions under a comma-decimal
 * locale, so a conversion that leans on the process locale fails there.
 */
#include "CommaDecimalLocale.h"

#include "platform/core/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <sstream>

namespace Orvane {
namespace {

using Limits = std::numeric_limits<double>;

// NaN is missing because it never compares equal to itself; the test checks it separately with
// isnan.
const double ROUND_TRIP_DOUBLES[] = {
    0.0,
    -0.0,
    0.1,
    1.0 / 3.0,
    59.9,
    1766487926.1234567,
    -2.5e-300,
    Limits::denorm_min(),
    Limits::max(),
    Limits::lowest(),
    Limits::infinity(),
    -Limits::infinity(),
};

TEST(NumberText, DoublesAndFloatsReadBackExactly) {
    for (double value : ROUND_TRIP_DOUBLES) {
        const std::string text = NumberText::FormatDouble(value);
        const auto back = NumberText::ParseDouble(text);
        ASSERT_TRUE(back.has_value()) << text;
        EXPECT_EQ(*back, value) << text;
        // -0.0 == 0.0 is true, so only the sign bit shows a lost minus.
        EXPECT_EQ(std::signbit(*back), std::signbit(value)) << text;
    }
    EXPECT_TRUE(std::isnan(*NumberText::ParseDouble(NumberText::FormatDouble(Limits::quiet_NaN()))));
    // 16777217 is 2^24 + 1, which a float cannot hold, so that literal is already 16777216 before
    // it is formatted.
    for (float value : {0.1f, 1.0f / 3.0f, 16777217.0f, std::numeric_limits<float>::max(),
                        std::numeric_limits<float>::denorm_min()})
        EXPECT_EQ(NumberText::ParseFloat(NumberText::FormatFloat(value)), value)
            << NumberText::FormatFloat(value);
}

// Plain decimals take a quicker way than the stream; it must give the stream's value.
TEST(NumberText, PlainDecimalsReadAsTheStreamReadsThem) {
    // The fixed seed gives the same texts on each run, so a failure can be repeated.
    std::uint64_t state = 12345;
    const auto next = [&state] { return state = state * 6364136223846793005u + 1442695040888963407u; };
    for (int i = 0; i < 20000; ++i) {
        // The remainder is taken first and has at most 15 digits; the shift by 0 to 49 bits then
        // spreads the values from long numbers down to 0.
        const std::uint64_t digits = next() % 1000000000000000u >> (next() % 50);
        std::string text = std::to_string(digits);
        // Counts the digits after the point: "1234" with 2 becomes "12.34", with 0 it becomes
        // "1234.", and with 4 it stays a whole number.
        const std::size_t point = next() % (text.size() + 1);
        if (point < text.size()) text.insert(text.size() - point, ".");
        if (text.front() == '.') text.insert(0, "0");
        if (next() % 2) text.insert(0, "-");
        std::istringstream in(text);
        in.imbue(std::locale::classic());
        double expected = 0.0;
        in >> expected;
        const auto parsed = NumberText::ParseDouble(text);
        ASSERT_TRUE(parsed.has_value()) << text;
        EXPECT_EQ(*parsed, expected) << text;
        // A zero may have been given a minus above, and must then read as -0.0.
        EXPECT_EQ(std::signbit(*parsed), std::signbit(expected)) << text;
    }
}

TEST(NumberText, UsesTheShortestFormThatReadsBack) {
    EXPECT_EQ(NumberText::FormatDouble(0.1), "0.1");
    EXPECT_EQ(NumberText::FormatDouble(59.9), "59.9");
    EXPECT_EQ(NumberText::FormatDouble(1.0 / 3.0), "0.33333333333333331");  // 15 digits do not read back
    EXPECT_EQ(NumberText::FormatFloat(0.1f), "0.1");
    EXPECT_EQ(NumberText::FormatInt(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
}

TEST(NumberText, RefusesAnythingButAWholeNumber) {
    // The infinities read back in the first test, so FormatDouble has to write them as something
    // other than "inf".
    for (const char* text : {"", " 1", "1 ", "1,5", "1.5x", "0x10", "abc", "--1", "1e", "inf", "+"}) {
        EXPECT_FALSE(NumberText::ParseDouble(text).has_value()) << '"' << text << '"';
        EXPECT_FALSE(NumberText::ParseInt64(text).has_value()) << '"' << text << '"';
    }
    EXPECT_FALSE(NumberText::ParseInt64("1.5").has_value());
    EXPECT_FALSE(NumberText::ParseInt64("9223372036854775808").has_value());
    EXPECT_FALSE(NumberText::ParseInt32("2147483648").has_value());
    EXPECT_EQ(NumberText::ParseInt32("-2147483648"), std::numeric_limits<std::int32_t>::min());
    // The largest float is about 3.4e38; a value past it must be refused, not turned into
    // infinity.
    EXPECT_FALSE(NumberText::ParseFloat("1e39").has_value());
    EXPECT_FALSE(NumberText::ParseDouble("1e999").has_value());
}

TEST(NumberText, IgnoresTheDevicesNumberFormat) {
    const CommaDecimalLocale german;
    // The locale is really in force for code that does not pin its own.
    std::ostringstream localeStream;
    localeStream << 1234.5;
    EXPECT_EQ(localeStream.str(), "1.234,5");
    // snprintf follows the C locale, which is separate from the C++ one used by the stream above.
    if (german.HasCLocale()) {
        char printed[16];
        std::snprintf(printed, sizeof printed, "%.1f", 1.5);
        EXPECT_STREQ(printed, "1,5");
    }

    EXPECT_EQ(NumberText::FormatDouble(1234.5), "1234.5");
    EXPECT_EQ(NumberText::FormatFloat(0.25f), "0.25");
    EXPECT_EQ(NumberText::FormatInt(1234567), "1234567");
    EXPECT_EQ(NumberText::ParseDouble("1234.5"), 1234.5);
    EXPECT_FALSE(NumberText::ParseDouble("1234,5").has_value());
    // With the dot as a thousands separator, this would wrongly read as 1234.
    EXPECT_FALSE(NumberText::ParseInt64("1.234").has_value());
}

}  // namespace
}  // namespace Orvane
