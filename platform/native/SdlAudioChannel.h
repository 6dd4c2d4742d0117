#pragma once

#include "platform/services/AudioDevice.h"

#include <SDL_mixer.h>

#include <string>
#include <vector>

namespace Orvane {

class SdlAudioDevice;

// One channel of SdlAudioDevice: remembers which mixer voices it started so
// volume, mute and Stop reach them while they still play its clips.
class SdlAudioChannel final : public AudioChannel {
public:
    explicit SdlAudioChannel(SdlAudioDevice& device) : device_(device) {}
    ~SdlAudioChannel() override;

    void SetClip(std::string_view clip) override { clip_ = clip; }
    void SetLoop(bool loop) override { loop_ = loop; }
    void Play() override;
    void Stop() override;
    bool IsPlaying() const override;
    void PlayOneShot(std::string_view clip, float volumeScale) override;
    void SetVolume(float volume) override;
    void SetMute(bool mute) override;

private:
    struct Voice {
        int index = -1;
        Mix_Chunk* chunk = nullptr;
        float volumeScale = 1.0f;
        bool Ours() const { return index >= 0 && Mix_Playing(index) && Mix_GetChunk(index) == chunk; }
    };

    int Start(Mix_Chunk* chunk, int loops, float volumeScale);
    void ApplyVolume(const Voice& voice) const;

    SdlAudioDevice& device_;
    std::string clip_;
    bool loop_ = false;
    float volume_ = 1.0f;
    bool muted_ = false;
    Voice main_;
    std::vector<Voice> oneShots_;
};

}  // namespace Orvane
