/*
 * Builds the settings from a packaged JSON text, starting from the defaults and overwriting what
 * can be read. Load fetches the text and hands it to Parse, which reads the two strings through
 * ReadString and the nested object through GameConfig::Parse.
 */
#include "shell/ConfigSettings.h"

#include "platform/core/Log.h"
#include "platform/services/ResourceReader.h"
#include "platform/services/Services.h"

#include <nlohmann/json.hpp>

namespace Orvane {
namespace {

// A missing member leaves out alone without a log line; a value such as 5 is logged as well.
void ReadString(const nlohmann::json& object, const char* name, std::string& out) {
    const auto member = object.find(name);
    if (member == object.end()) return;
    if (member->is_string())
        out = member->get<std::string>();
    else
        Log(std::string(ConfigSettings::RESOURCE) + ": \"" + name + "\" is not a string; the default stays");
}

}  // namespace

ConfigSettings ConfigSettings::Parse(std::string_view json) {
    ConfigSettings settings;
    const nlohmann::json object = nlohmann::json::parse(json, nullptr, false);
    // Broken JSON also ends here: with exceptions off, the parse returns a discarded value, which
    // is no object.
    if (!object.is_object()) {
        Log(std::string(RESOURCE) + ": not a JSON object; the defaults stay");
        return settings;
    }
    ReadString(object, "rootUrl", settings.rootUrl);
    ReadString(object, "versionAPI", settings.versionAPI);
    if (const auto config = object.find("config"); config != object.end()) {
        // The member is written back to text because GameConfig::Parse reads text.
        Result<GameConfig> parsed = GameConfig::Parse(config->dump(), settings.config);
        if (parsed)
            settings.config = *parsed;
        else
            Log(std::string(RESOURCE) + ": \"config\": " + parsed.ErrorMessage() + "; the defaults stay");
    }
    return settings;
}

ConfigSettings ConfigSettings::Load() {
    Result<std::string> text = Services::Resources().ReadText(RESOURCE);
    if (!text) {
        Log(text.ErrorMessage() + "; the configuration defaults stay");
        return {};
    }
    return Parse(*text);
}

}  // namespace Orvane
