/*
 * Fills one configuration from two sources, the preferences store in Awake and the server after
 * Start. Both texts go through GameConfig::Parse before config changes, so a bad one leaves the
 * former values in place. versionAPI has to be set before Awake, because it is part of the storage
 * key.
 */
#include "shell/ConfigController.h"

#include "platform/core/Log.h"
#include "platform/services/PreferencesStore.h"
#include "platform/services/Services.h"

#include <nlohmann/json.hpp>

namespace Orvane {

const GameConfig& ConfigController::Config() {
    static const GameConfig defaults;
    return instance ? instance->config : defaults;
}

void ConfigController::Awake() {
    instance = *this;
    GetConfig();
}

void ConfigController::Start() {
    if (rootUrl.empty()) return;
    // Nothing is put between rootUrl and versionAPI: with version "2" the request goes to rootUrl
    // followed by "2/config.txt", so rootUrl has to bring its own closing slash.
    GetDataFromServer(rootUrl + versionAPI + FILE_NAME,
                      [this](const std::string& data) { ApplyConfig(data); });
}

void ConfigController::GetConfig() {
    const std::optional<std::string> stored = Services::Preferences().GetString(KeyPref());
    if (!stored) return;
    Result<GameConfig> parsed = GameConfig::Parse(*stored, config);
    if (parsed)
        config = *parsed;
    else
        Log("ConfigController: the stored \"" + KeyPref() + "\" is not used: " + parsed.ErrorMessage());
}

// Checked before it is stored: a broken answer must not replace the last
// good configuration for the next start.
void ConfigController::ApplyConfig(const std::string& data) {
    Result<GameConfig> parsed = GameConfig::Parse(data, config);
    if (!parsed) {
        Log("ConfigController: the received configuration is not used: " + parsed.ErrorMessage());
        return;
    }
    Services::Preferences().SetString(KeyPref(), data);
    Services::Preferences().Flush();
    config = *parsed;
}

void ConfigController::Describe(nlohmann::json& state) const {
    // Exceptions are off here, so unparsable text gives a discarded value instead of a throw.
    state["config"] = nlohmann::json::parse(config.ToJson(), nullptr, false);
    state["waiting"] = IsWaiting();
}

}  // namespace Orvane
