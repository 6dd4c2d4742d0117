#pragma once

#include <memory>
#include <string_view>

namespace Orvane {

// One audio source: a current clip that plays (optionally looping), plus
// overlapping one-shot effects. Clips are packaged sounds named without folder
// or extension ("click" is "sounds/click.ogg" or ".wav").
class AudioChannel {
public:
    virtual ~AudioChannel() = default;
    virtual void SetClip(std::string_view clip) = 0;
    virtual void SetLoop(bool loop) = 0;
    virtual void Play() = 0;
    virtual void Stop() = 0;
    virtual bool IsPlaying() const = 0;
    virtual void PlayOneShot(std::string_view clip, float volumeScale = 1.0f) = 0;
    virtual void SetVolume(float volume) = 0;  // 0..1
    virtual void SetMute(bool mute) = 0;
};

// Opens channels on the runtime's audio output. Without a working output a
// device still hands out channels, which stay silent.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    virtual std::unique_ptr<AudioChannel> CreateChannel() = 0;
};

}  // namespace Orvane
