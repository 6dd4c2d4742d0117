/*
 * Checks the conversion between UTF-8 and UTF-16 in both directions, including units and bytes
 * that are not valid Unicode text.
 */
#include "platform/core/Utf16.h"

#include <gtest/gtest.h>

namespace Orvane {
namespace {

TEST(Utf16, ConvertsUnicodeTextBothWays) {
    // The text with a NUL needs its explicit length of 3, or it would end after "a".
    const struct {
        std::string utf8;
        std::u16string units;
    } cases[] = {
        {"", u""},
        {"abc", u"abc"},
        {"Grüße", u"Grüße"},
        {"\xE2\x82\xAC", u"\u20AC"},
        {"\xF0\x9F\xA6\x8A", u"\U0001F98A"},  // a surrogate pair
        {std::string("a\0b", 3), std::u16string(u"a\0b", 3)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utf16::FromUtf8(c.utf8), c.units) << c.utf8;
        EXPECT_EQ(Utf16::ToUtf8(c.units), c.utf8) << c.utf8;
    }
}

TEST(Utf16, EveryUnitSequenceSurvivesTheRoundTrip) {
    std::u16string all;
    // The counter is wider than a unit: a char16_t would wrap from 0xFFFF to 0 and never end the
    // loop. In this order only 0xDBFF and 0xDC00 meet as a pair; the other surrogates stand alone.
    for (char32_t unit = 0; unit <= 0xFFFF; ++unit) all += static_cast<char16_t>(unit);
    all += u"\xDC00\xD800";  // a low before a high surrogate is no pair
    EXPECT_EQ(Utf16::FromUtf8(Utf16::ToUtf8(all)), all);
}

TEST(Utf16, BytesThatAreNotUtf8BecomeReplacementCharacters) {
    // In order: a byte UTF-8 never uses, an overlong form, a cut sequence, a value above U+10FFFF
    // and a stray continuation byte.
    for (const char* bad : {"\xFF", "\xC0\xAF", "\xE2\x82", "\xF5\x80\x80\x80", "\x80"})
        EXPECT_EQ(Utf16::FromUtf8(bad).front(), u'\uFFFD')
            << static_cast<int>(static_cast<unsigned char>(bad[0]));
}

}  // namespace
}  // namespace Orvane
