#pragma once

#include "platform/services/Analytics.h"

namespace Orvane {

// An event log in memory, for the headless runtime and tests: it is what
// Services::EventLog() answers when a runtime installed no other.
class RecordingAnalytics final : public Analytics {
public:
    std::vector<AnalyticsEvent> Events() const override { return events_; }
    void Clear() { events_.clear(); }

protected:
    void Append(const AnalyticsEvent& event) override { events_.push_back(event); }

private:
    std::vector<AnalyticsEvent> events_;
};

}  // namespace Orvane
