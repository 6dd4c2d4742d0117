#pragma once

#include "platform/services/AudioDevice.h"

#include <SDL_mixer.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace Orvane {

// Audio through SDL2_mixer. Clips are the packaged "sounds/<name>.ogg" (or
// ".wav"), decoded once on first use. Each channel plays its clip on a free
// mixer voice and its one-shots on others, so effects overlap. The device
// must outlive its channels.
class SdlAudioDevice final : public AudioDevice {
public:
    static constexpr int VOICES = 32;

    // The SDL audio output opened, or a silent device when none opens (no
    // sound card, a headless machine): the app keeps working either way.
    static std::unique_ptr<AudioDevice> Open(const std::filesystem::path& resourceRoot);
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    std::unique_ptr<AudioChannel> CreateChannel() override;
    // Null when the clip is missing or undecodable (logged once per clip).
    Mix_Chunk* Clip(std::string_view name);

private:
    explicit SdlAudioDevice(std::filesystem::path resourceRoot);

    std::filesystem::path root_;
    std::map<std::string, Mix_Chunk*, std::less<>> clips_;
};

}  // namespace Orvane
