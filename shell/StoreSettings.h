#pragma once

#include <string>
#include <string_view>

namespace Orvane {

// Where the rate action sends the learner, packaged in "settings/store": the
// store page's address with PLACEHOLDER where the app's identifier goes, and
// the identifier used until a received configuration names another.
struct StoreSettings {
    static constexpr std::string_view RESOURCE = "settings/store";
    static constexpr std::string_view PLACEHOLDER = "{id}";
    static constexpr std::string_view DEFAULT_TEMPLATE = "https://play.google.com/store/apps/details?id={id}";
    static constexpr std::string_view DEFAULT_PACKAGE_ID = "org.orvane.trainer";

    std::string urlTemplate{DEFAULT_TEMPLATE};
    std::string androidPackageID{DEFAULT_PACKAGE_ID};

    // Each value missing, of the wrong kind, or a template without the
    // placeholder keeps its default, with a log line naming the resource.
    static StoreSettings Parse(std::string_view json);
    static StoreSettings Load();
};

}  // namespace Orvane
