#pragma once

#include <string>

namespace Orvane {

// Opens a web address in the platform's browser or store app. The address is
// handed over as one string, never through a shell.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    // False when the platform could not open it.
    virtual bool Open(const std::string& url) = 0;
};

}  // namespace Orvane
