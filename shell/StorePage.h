#pragma once

#include <string>
#include <string_view>

namespace Orvane {

// The address of the app's store page. The identifier comes from the remote
// configuration, so it is untrusted: it is percent-encoded into the fixed
// template, and whatever it holds stays inside one query value.
class StorePage {
public:
    StorePage() = delete;

    // The template with its first placeholder replaced by the encoded identifier.
    static std::string Url(std::string_view urlTemplate, std::string_view identifier);
    // Every byte except the unreserved ones (letters, digits, "-._~") as %XX.
    static std::string PercentEncode(std::string_view text);
};

}  // namespace Orvane
