/*
 * Adds the local zone's UTC offset to the system clock and keeps the fraction of a second; at
 * UTC+2 the result is 7200 higher.
 */
#include "platform/desktop/LocalWallClock.h"

#include <chrono>
#include <ctime>

namespace Orvane {

double LocalWallClock::LocalSecondsSince1970() const {
    const auto now = std::chrono::system_clock::now();
    const std::time_t whole = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&whole, &local);
    const std::chrono::duration<double> sinceEpoch = now.time_since_epoch();
    return sinceEpoch.count() + static_cast<double>(local.tm_gmtoff);
}

}  // namespace Orvane
