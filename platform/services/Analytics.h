#pragma once

#include "platform/services/AnalyticsEvent.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace Orvane {

// The analytics service: records named events, with or without one integer
// parameter, in an event log kept on the device. Nothing is ever sent anywhere;
// the log is there to be read locally (orvane --events). Each event is stamped
// with the installed wall clock (0 when no clock is installed).
class Analytics {
public:
    virtual ~Analytics() = default;

    void LogEvent(std::string_view name);
    void LogEvent(std::string_view name, std::string_view parameterName, std::int32_t parameterValue);

    // The log, oldest first.
    virtual std::vector<AnalyticsEvent> Events() const = 0;

protected:
    virtual void Append(const AnalyticsEvent& event) = 0;

private:
    static double Now();
};

}  // namespace Orvane
