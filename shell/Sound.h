#pragma once

#include "platform/core/Ref.h"
#include "platform/scene/Cloneable.h"
#include "platform/services/AudioDevice.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Orvane {

// The effect player: button clicks, lesson results and praise voices on one
// channel, a repeated effect on a second. With sound off, effects still play,
// on muted channels.
class Sound final : public Cloneable<Sound> {
public:
    enum class Button { Default = 0 };
    enum class Others {
        Complete = 0,
        Wrong = 1,
        Good = 2,
        Ok = 3,
        Amazing = 4,
        Excellent = 5,
        Great = 6,
        Outstanding = 7,
        Unbelievable = 8,
        Failed = 9,
    };

    static constexpr std::string_view ENABLED_KEY = "sound_enabled";
    // The live player, set when one is created.
    static inline Ref<Sound> instance;

    Sound() = default;
    // A copy gets its own channels when it is created.
    Sound(const Sound& other);

    // Clip names indexed by Button and Others.
    std::vector<std::string> buttonClips;
    std::vector<std::string> otherClips;

    // Null until the player is created, and when the runtime has no audio.
    std::unique_ptr<AudioChannel> audioSource;
    std::unique_ptr<AudioChannel> loopAudioSource;

    static bool IsEnabled();
    static bool IsMuted() { return !IsEnabled(); }
    void SetEnabled(bool enabled);
    void UpdateSetting();

    void PlayButton(Button type = Button::Default);
    void Play(Others type, float volume = 1.0f);
    void Play(std::string_view clip);
    void Play(AudioChannel& source);
    void PlayLooping(Others type, float volume = 1.0f);
    void StopLooping();

    void Describe(nlohmann::json& state) const override;

protected:
    void Awake() override;
    void Start() override;

private:
    // The clip of an enumeration value; empty (with a log line) past the list.
    static std::string_view ClipAt(const std::vector<std::string>& clips, int index, std::string_view list);
};

}  // namespace Orvane
