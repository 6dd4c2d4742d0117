#pragma once

#include "platform/services/UrlOpener.h"

namespace Orvane {

// Opens the address in a new browsing context (window.open, without opener);
// the browser gives no answer, so Open always reports success.
class WebUrlOpener final : public UrlOpener {
public:
    bool Open(const std::string& url) override;
};

}  // namespace Orvane
