#pragma once

#include "platform/services/Analytics.h"

namespace Orvane {

// The event log in the page's localStorage under "orvane_events", as a JSON
// array of [time, name, parameter, value] (parameter and value null when the
// event has none). Kept to the newest MAX_EVENTS: beyond that the oldest are
// dropped first. A log that cannot be read starts again empty; a refused
// write is logged.
class WebAnalytics final : public Analytics {
public:
    static constexpr int MAX_EVENTS = 10000;

    std::vector<AnalyticsEvent> Events() const override;

protected:
    void Append(const AnalyticsEvent& event) override;
};

}  // namespace Orvane
