/*
 * Builds the store address by putting the percent-encoded identifier where the template holds its
 * placeholder; a template without one comes back unchanged.
 */
#include "shell/StorePage.h"

#include "shell/StoreSettings.h"

namespace Orvane {
namespace {

// The ASCII ranges are spelled out, so the result does not depend on the locale as isalnum's does.
bool Unreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

}  // namespace

std::string StorePage::PercentEncode(std::string_view text) {
    static constexpr char HEX[] = "0123456789ABCDEF";
    std::string encoded;
    encoded.reserve(text.size() * 3);
    for (char byte : text) {
        // Made unsigned first: where char is signed, a byte above 0x7F would be negative and index
        // outside HEX. For '/' (0x2F) the halves 2 and 15 give "%2F".
        const auto c = static_cast<unsigned char>(byte);
        if (Unreserved(c)) {
            encoded += byte;
        } else {
            encoded += '%';
            encoded += HEX[c >> 4];
            encoded += HEX[c & 0x0F];
        }
    }
    return encoded;
}

std::string StorePage::Url(std::string_view urlTemplate, std::string_view identifier) {
    std::string url(urlTemplate);
    const std::size_t at = url.find(StoreSettings::PLACEHOLDER);
    if (at != std::string::npos)
        url.replace(at, StoreSettings::PLACEHOLDER.size(), PercentEncode(identifier));
    return url;
}

}  // namespace Orvane
