/*
 * Passes an address to SDL and turns its zero-for-success result into true, logging a failure.
 */
#include "platform/native/SdlUrlOpener.h"

#include "platform/core/Log.h"

#include <SDL.h>

namespace Orvane {

bool SdlUrlOpener::Open(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    Log("UrlOpener: cannot open " + url + ": " + SDL_GetError());
    return false;
}

}  // namespace Orvane
