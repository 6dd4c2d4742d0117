#pragma once

#include "platform/services/Analytics.h"

#include <string_view>

namespace Orvane {

// The event log in the page's localStorage under "orvane_events", as the
// preferences store's string form ("s" + text) of a JSON array of
// [time, name, parameter, value] (parameter and value null when the event has
// none). Kept to the newest MAX_EVENTS: beyond that the oldest are dropped
// first. A log that cannot be read starts again empty; a refused write is
// logged. Created before the preferences store, so that the logs an earlier
// version left (bare JSON, or moved aside by the store as
// "damaged-<stamp>:orvane_events") are merged in, oldest first, before the
// store's start check could take them for damaged progress.
class WebAnalytics final : public Analytics {
public:
    static constexpr int MAX_EVENTS = 10000;
    static constexpr std::string_view STORE_KEY = "orvane_events";

    WebAnalytics();

    std::vector<AnalyticsEvent> Events() const override;

protected:
    void Append(const AnalyticsEvent& event) override;
};

}  // namespace Orvane
