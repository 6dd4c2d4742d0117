/*
 * Each address is logged, then kept in call order, and reported as opened.
 */
#include "platform/services/RecordingUrlOpener.h"

#include "platform/core/Log.h"

namespace Orvane {

bool RecordingUrlOpener::Open(const std::string& url) {
    Log("UrlOpener: would open " + url);
    opened_.push_back(url);
    return true;
}

}  // namespace Orvane
