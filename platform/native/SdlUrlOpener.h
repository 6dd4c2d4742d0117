#pragma once

#include "platform/services/UrlOpener.h"

namespace Orvane {

// Hands the address to the desktop's default browser through SDL_OpenURL.
class SdlUrlOpener final : public UrlOpener {
public:
    bool Open(const std::string& url) override;
};

}  // namespace Orvane
