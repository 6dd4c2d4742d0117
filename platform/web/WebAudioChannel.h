#pragma once

#include "platform/services/AudioDevice.h"

namespace Orvane {

// One WebAudio source with its own gain; see WebAudioDevice.
class WebAudioChannel final : public AudioChannel {
public:
    WebAudioChannel();
    ~WebAudioChannel() override;
    WebAudioChannel(const WebAudioChannel&) = delete;
    WebAudioChannel& operator=(const WebAudioChannel&) = delete;

    void SetClip(std::string_view clip) override;
    void SetLoop(bool loop) override;
    void Play() override;
    void Stop() override;
    bool IsPlaying() const override;
    void PlayOneShot(std::string_view clip, float volumeScale = 1.0f) override;
    void SetVolume(float volume) override;
    void SetMute(bool mute) override;

private:
    int id_;  // the channel's slot on the page
    float volume_ = 1.0f;
    bool mute_ = false;
};

}  // namespace Orvane
