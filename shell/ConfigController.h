#pragma once

#include "platform/core/Ref.h"
#include "platform/scene/Cloneable.h"
#include "shell/ConnectServer.h"
#include "shell/GameConfig.h"

#include <string>

namespace Orvane {

// The scene's remote configuration: config starts as set in the scene, is
// replaced by the configuration stored last ("game_config_" + versionAPI in
// the plain store) when it is created, and by the server's answer to
// rootUrl + versionAPI + "/config.txt" when that arrives. An empty rootUrl
// means no request at all. A text that does not parse as a configuration
// changes nothing, neither config nor the stored text.
class ConfigController final : public Cloneable<ConfigController, ConnectServer> {
public:
    static constexpr const char* KEY_PREFIX = "game_config_";
    static constexpr const char* FILE_NAME = "/config.txt";

    static inline Ref<ConfigController> instance;
    // The current scene's configuration; the scene-less defaults when there is none.
    static const GameConfig& Config();

    GameConfig config;

    std::string KeyPref() const { return KEY_PREFIX + versionAPI; }
    // Takes the stored configuration when it parses.
    void GetConfig();
    // Stores data unchanged and takes it, when it parses as a configuration.
    void ApplyConfig(const std::string& data);
    std::string GetConfigJson() const { return config.ToJson(); }

    void Describe(nlohmann::json& state) const override;

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace Orvane
