/*
 * Logs and stores each address in call order, reporting success without opening it.
 */
#include "platform/RecordingUrlOpener.h"

#include "platform/Log.h"

namespace Orvane {

bool RecordingUrlOpener::Open(const std::string& url) {
    Log("UrlOpener: would open " + url);
    opened_.push_back(url);
    return true;
}

}  // namespace Orvane
