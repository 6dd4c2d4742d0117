/*
 * Stamps each LogEvent call with the time and passes it as one AnalyticsEvent to the subclass's
 * Append.
 */
#include "platform/services/Analytics.h"

#include "platform/core/WallClock.h"
#include "platform/services/Services.h"

#include <string>

namespace Orvane {

// The nullopt marks the event as having no parameter, so ToJsonLine omits both members.
void Analytics::LogEvent(std::string_view name) { Append({Now(), std::string(name), {}, std::nullopt}); }

void Analytics::LogEvent(std::string_view name, std::string_view parameterName, std::int32_t parameterValue) {
    Append({Now(), std::string(name), std::string(parameterName), parameterValue});
}

double Analytics::Now() {
    const WallClock* clock = Services::Current().clock;
    return clock ? clock->LocalSecondsSince1970() : 0.0;
}

}  // namespace Orvane
