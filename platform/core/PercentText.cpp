/*
 * Writes reserved bytes of a string as a percent sign and two digits, and turns such text back
 * into the bytes it stood for.
 */
#include "platform/core/PercentText.h"

namespace Orvane {
namespace {

// Lower-case letters give -1 like any other character that is not a digit, so Read refuses "%2f".
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

void PercentText::Append(std::string& out, std::string_view text, bool (*reserved)(unsigned char byte)) {
    static constexpr char HEX[] = "0123456789ABCDEF";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c != '%' && !reserved(byte)) {
            out += c;
            continue;
        }
        out += '%';
        out += HEX[byte >> 4];
        out += HEX[byte & 0xf];
    }
}

std::optional<std::string> PercentText::Read(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        // Both digits must lie inside the text: "%4" has size 2, and 0 + 2 >= 2 ends the read.
        if (i + 2 >= text.size()) return std::nullopt;
        const int high = HexDigit(text[i + 1]);
        const int low = HexDigit(text[i + 2]);
        if (high < 0 || low < 0) return std::nullopt;
        // "%2F" gives 2 * 16 + 15 = 47, the byte of "/".
        out += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return out;
}

}  // namespace Orvane
