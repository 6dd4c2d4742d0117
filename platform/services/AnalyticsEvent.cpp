#include "platform/services/AnalyticsEvent.h"

#include <nlohmann/json.hpp>

namespace Orvane {

std::string AnalyticsEvent::ToJsonLine() const {
    nlohmann::ordered_json line{{"time", time}, {"name", name}};
    if (parameterValue) {
        line["parameter"] = parameterName;
        line["value"] = *parameterValue;
    }
    // Names come from code, but a broken byte must not stop the whole listing.
    return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace Orvane
