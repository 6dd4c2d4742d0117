#pragma once

#include "shell/GameConfig.h"

#include <string>
#include <string_view>

namespace Orvane {

// The configuration's settings, packaged in "settings/config": the server
// address (empty: never ask), the configuration's version, and the values
// used until a configuration is received.
struct ConfigSettings {
    static constexpr std::string_view RESOURCE = "settings/config";

    std::string rootUrl;
    std::string versionAPI = "1";
    GameConfig config;

    // Each value missing or of the wrong kind keeps its default, with a log line.
    static ConfigSettings Parse(std::string_view json);
    static ConfigSettings Load();
};

}  // namespace Orvane
