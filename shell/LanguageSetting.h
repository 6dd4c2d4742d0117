#pragma once

#include <string>
#include <string_view>

namespace Orvane {

// Which language the app speaks: the one chosen in the settings ("language"
// in the store), else the device's (Translation::deviceLanguages), else
// English. A stored language whose catalogue has gone falls back the same way.
class LanguageSetting {
public:
    static constexpr std::string_view KEY = "language";

    // Loads the language the setting and the device give.
    static void Apply();
    // Stores the choice and loads it.
    static void Choose(std::string_view code);
    // The language after the current one in Translation::Available(), round.
    static std::string Next();
};

}  // namespace Orvane
