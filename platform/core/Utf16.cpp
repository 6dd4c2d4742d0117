/*
 * Converts text between UTF-8 and UTF-16 one code point at a time. Each direction decodes a point
 * from its input and hands it to the appender of the other encoding. Malformed UTF-8 becomes
 * replacement characters and the conversion carries on, so neither direction reports an error.
 */
#include "platform/core/Utf16.h"

#include <cstdint>

namespace Orvane {
namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;

bool IsHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

void AppendUtf8(std::string& out, char32_t point) {
    if (point < 0x80) {
        out += static_cast<char>(point);
    } else if (point < 0x800) {
        out += static_cast<char>(0xC0 | (point >> 6));
        out += static_cast<char>(0x80 | (point & 0x3F));
    } else if (point < 0x10000) {
        out += static_cast<char>(0xE0 | (point >> 12));
        out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (point & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (point >> 18));
        out += static_cast<char>(0x80 | ((point >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (point & 0x3F));
    }
}

// U+1F600 less 0x10000 is 0xF600; its upper bits 0x3D give 0xD83D and its lower ten bits 0x200
// give 0xDE00. A surrogate point is below 0x10000 and passes through as one unit.
void AppendUtf16(std::u16string& out, char32_t point) {
    if (point < 0x10000) {
        out += static_cast<char16_t>(point);
    } else {
        point -= 0x10000;
        out += static_cast<char16_t>(0xD800 | (point >> 10));
        out += static_cast<char16_t>(0xDC00 | (point & 0x3FF));
    }
}

// Decodes one sequence at text[i]; advances i past it. Overlong forms and
// points past U+10FFFF are refused; surrogate points are accepted on purpose.
char32_t DecodeOne(std::string_view text, std::size_t& i) {
    const auto lead = static_cast<std::uint8_t>(text[i++]);
    if (lead < 0x80) return lead;
    int continuation = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
    // A continuation byte in lead position, or a lead above 0xF4, uses up just itself.
    if (continuation < 0 || lead > 0xF4) return REPLACEMENT;
    // The mask keeps the lead's payload bits: 0x1F, 0x0F or 0x07 for one, two or three
    // continuation bytes. E2 82 AC starts with 2, then becomes 0x82 and 0x20AC.
    char32_t point = lead & (0x3F >> continuation);
    const std::size_t start = i;
    for (int k = 0; k < continuation; ++k) {
        // The byte that breaks the sequence is not consumed, so it is decoded next as a lead: E2
        // 82 41 gives one U+FFFD and then "A".
        if (i >= text.size() || (static_cast<std::uint8_t>(text[i]) & 0xC0) != 0x80) return REPLACEMENT;
        point = (point << 6) | (static_cast<std::uint8_t>(text[i++]) & 0x3F);
    }
    static constexpr char32_t MINIMUM[] = {0, 0x80, 0x800, 0x10000};
    if (point < MINIMUM[continuation] || point > 0x10FFFF) {
        // Goes back to just after the lead, so the continuation bytes are then refused one by one:
        // C0 80 gives two U+FFFD.
        i = start;
        return REPLACEMENT;
    }
    return point;
}

}  // namespace

std::u16string Utf16::FromUtf8(std::string_view text) {
    std::u16string units;
    // Enough for any input, since no byte yields more than one unit; four bytes make at most a
    // pair.
    units.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) AppendUtf16(units, DecodeOne(text, i));
    return units;
}

std::string Utf16::ToUtf8(std::u16string_view units) {
    std::string text;
    text.reserve(units.size());
    for (std::size_t i = 0; i < units.size(); ++i) {
        char32_t unit = units[i];
        // Only a high unit directly followed by a low one is joined; any other surrogate is
        // written alone as three bytes.
        if (IsHighSurrogate(unit) && i + 1 < units.size() && IsLowSurrogate(units[i + 1])) {
            unit = 0x10000 + ((unit - 0xD800) << 10) + (units[++i] - 0xDC00);
        }
        AppendUtf8(text, unit);
    }
    return text;
}

}  // namespace Orvane
