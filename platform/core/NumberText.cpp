#include "platform/core/NumberText.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <locale>
#include <sstream>

namespace Orvane {
namespace {

constexpr std::string_view POSITIVE_INFINITY = "Infinity";
constexpr std::string_view NEGATIVE_INFINITY = "-Infinity";
constexpr std::string_view NOT_A_NUMBER = "NaN";

// Streams imbued with the classic locale ignore both the global C++ locale
// and the C locale set with setlocale.
std::string FormatGeneral(double value, int significantDigits) {
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out.precision(significantDigits);
    out << value;
    return out.str();
}

std::optional<std::string> FormatSpecial(double value) {
    if (std::isnan(value)) return std::string(NOT_A_NUMBER);
    if (std::isinf(value)) return std::string(value > 0 ? POSITIVE_INFINITY : NEGATIVE_INFINITY);
    return std::nullopt;
}

// A plain decimal ("-12.5") of at most 15 digits is m / 10^k with m and 10^k
// exact doubles, so the one rounding of the division gives the correctly
// rounded value, as the stream would, at a fraction of its cost. Others: nullopt.
std::optional<double> ParsePlainDecimal(std::string_view text) {
    static constexpr double POWERS[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const bool negative = !text.empty() && text.front() == '-';
    if (negative) text.remove_prefix(1);
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    if (whole.empty() || (point != std::string_view::npos && fraction.empty()) ||
        whole.size() + fraction.size() > 15)
        return std::nullopt;
    std::int64_t mantissa = 0;
    for (std::string_view digits : {whole, fraction})
        for (const char c : digits) {
            if (c < '0' || c > '9') return std::nullopt;
            mantissa = mantissa * 10 + (c - '0');
        }
    const double value = static_cast<double>(mantissa) / POWERS[fraction.size()];
    return negative ? -value : value;
}

}  // namespace

std::string NumberText::FormatInt(std::int64_t value) {
    char buffer[24];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
}

std::string NumberText::FormatDouble(double value) {
    if (auto special = FormatSpecial(value)) return *special;
    std::string text = FormatGeneral(value, 15);
    if (ParseDouble(text) == value) return text;
    return FormatGeneral(value, 17);
}

std::string NumberText::FormatFloat(float value) {
    if (auto special = FormatSpecial(value)) return *special;
    std::string text = FormatGeneral(value, 7);
    if (ParseFloat(text) == value) return text;
    return FormatGeneral(value, 9);
}

std::optional<std::int64_t> NumberText::ParseInt64(std::string_view text) {
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || ptr != end) return std::nullopt;
    return value;
}

std::optional<std::int32_t> NumberText::ParseInt32(std::string_view text) {
    const auto value = ParseInt64(text);
    if (!value || *value < std::numeric_limits<std::int32_t>::min() ||
        *value > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(*value);
}

std::optional<double> NumberText::ParseDouble(std::string_view text) {
    if (text == POSITIVE_INFINITY) return std::numeric_limits<double>::infinity();
    if (text == NEGATIVE_INFINITY) return -std::numeric_limits<double>::infinity();
    if (text == NOT_A_NUMBER) return std::numeric_limits<double>::quiet_NaN();
    // Only the characters of a decimal number: the stream would otherwise
    // accept leading space or hexadecimal forms.
    if (text.empty() || text.find_first_not_of("0123456789.-+eE") != std::string_view::npos)
        return std::nullopt;
    if (const std::optional<double> plain = ParsePlainDecimal(text)) return plain;
    std::istringstream in{std::string(text)};
    in.imbue(std::locale::classic());
    double value = 0.0;
    in >> value;
    if (in.fail() || in.peek() != std::char_traits<char>::eof()) return std::nullopt;
    return value;
}

std::optional<float> NumberText::ParseFloat(std::string_view text) {
    const auto value = ParseDouble(text);
    if (!value) return std::nullopt;
    // From half a unit above the largest float on, the value would round to infinity.
    constexpr double FLOAT_OVERFLOW = static_cast<double>(std::numeric_limits<float>::max()) + 0x1p103;
    if (std::isfinite(*value) && std::fabs(*value) >= FLOAT_OVERFLOW) return std::nullopt;
    return static_cast<float>(*value);
}

}  // namespace Orvane
