#pragma once

#include <string>
#include <string_view>

namespace Orvane {

// Conversions between UTF-8 text and UTF-16 code units. Any sequence of code
// units survives the round trip, lone surrogates included (they are written
// as three-byte sequences of their own, "WTF-8"), because masked texts are
// arbitrary 16-bit units. Bytes that are not UTF-8 decode as U+FFFD.
class Utf16 {
public:
    Utf16() = delete;

    static std::u16string FromUtf8(std::string_view text);
    static std::string ToUtf8(std::u16string_view units);
};

}  // namespace Orvane
