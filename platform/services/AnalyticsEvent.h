#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Orvane {

// One entry of the local event log: when it happened (the device's local
// seconds since 1970), its name and, for events that carry one, the name and
// integer value of their parameter.
struct AnalyticsEvent {
    double time = 0.0;
    std::string name;
    std::string parameterName;
    std::optional<std::int32_t> parameterValue;

    // {"time":...,"name":"...","parameter":"...","value":N} on one line; the
    // last two members only when the event has a parameter.
    std::string ToJsonLine() const;

    bool operator==(const AnalyticsEvent&) const = default;
};

}  // namespace Orvane
