#pragma once

#include "platform/core/Ref.h"
#include "platform/scene/Cloneable.h"
#include "platform/scene/RoutineHandle.h"
#include "platform/services/AudioDevice.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Orvane {

// The background music player: one looping track at a time, switched with a
// fade-out in 0.1 steps. A new track change replaces one still fading out.
class Music final : public Cloneable<Music> {
public:
    enum class Type { None = 0, HomeMusic = 1, MainMusic = 2 };

    static constexpr std::string_view ENABLED_KEY = "music_enabled";
    static constexpr float FADE_STEP = 0.1f;  // volume lowered per step, and seconds between steps
    // The live player, set when one is created.
    static inline Ref<Music> instance;

    Music() = default;
    // A copy gets its own channel when it is created.
    Music(const Music& other);

    // Clip names indexed by Type (the entry for None is unused).
    std::vector<std::string> musicClips;
    // Null until the player is created, and when the runtime has no audio.
    std::unique_ptr<AudioChannel> audioSource;
    Type currentType = Type::None;

    static bool IsEnabled();
    void SetEnabled(bool enabled, bool updateMusic);
    void UpdateSetting();
    void Play(Type type, float volume = 1.0f);

    // The music channel's volume as last set.
    float Volume() const { return volume_; }

    void Describe(nlohmann::json& state) const override;

protected:
    void Awake() override;
    void Start() override;

private:
    void PlayNewMusic(Type type, float volume);
    // Lowers the volume one step; false once it is below one step.
    bool FadeStep();
    void SwitchTrack(Type type, float volume);
    void SetVolume(float volume);

    float volume_ = 1.0f;
    RoutineHandle fade_;
    Type fadingTo_ = Type::None;
};

}  // namespace Orvane
