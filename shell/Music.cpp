#include "shell/Music.h"

#include "course/CPlayerPrefs.h"
#include "platform/core/Log.h"
#include "platform/scene/Sequence.h"
#include "shell/AudioChannels.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace Orvane {
namespace {

// Ten float subtractions of 0.1 from 1 leave slightly more or less than the
// exact decimal; this keeps "at least one step left" true to the decimal.
constexpr float STEP_TOLERANCE = 1e-4f;

}  // namespace

Music::Music(const Music& other)
    : Cloneable<Music>(other), musicClips(other.musicClips), currentType(other.currentType) {}

void Music::Awake() {
    instance = *this;
    audioSource = AudioChannels::Open("Music");
    if (audioSource) {
        audioSource->SetLoop(true);
        audioSource->SetVolume(volume_);
    }
}

void Music::Start() { UpdateSetting(); }

bool Music::IsEnabled() { return CPlayerPrefs::GetBool(ENABLED_KEY, true); }

void Music::SetEnabled(bool enabled, bool updateMusic) {
    CPlayerPrefs::SetBool(ENABLED_KEY, enabled);
    if (updateMusic) UpdateSetting();
}

void Music::UpdateSetting() {
    if (!audioSource) return;
    if (IsEnabled())
        Play(currentType, 1.0f);
    else
        audioSource->Stop();
}

void Music::Play(Type type, float volume) {
    if (type == Type::None) return;
    if (fade_.IsRunning()) {
        if (type == fadingTo_) return;
    } else if (type == currentType && audioSource && audioSource->IsPlaying()) {
        return;
    }
    PlayNewMusic(type, volume);
}

// The newest request wins: a change still fading out is given up for it, so a
// scene that asks for its track right after another scene did gets its own.
void Music::PlayNewMusic(Type type, float volume) {
    fade_.Cancel();
    if (!FadeStep()) {
        SwitchTrack(type, volume);
        return;
    }
    fadingTo_ = type;
    fade_ = StartSequence(Sequence().Loop(FADE_STEP, [this, type, volume] {
        if (FadeStep()) return true;
        SwitchTrack(type, volume);
        return false;
    }));
}

bool Music::FadeStep() {
    if (volume_ < FADE_STEP - STEP_TOLERANCE) return false;
    SetVolume(volume_ - FADE_STEP);
    return true;
}

void Music::SwitchTrack(Type type, float volume) {
    currentType = type;
    if (audioSource) {
        audioSource->Stop();
        const auto index = static_cast<std::size_t>(type);
        if (index < musicClips.size())
            audioSource->SetClip(musicClips[index]);
        else
            Log("Music: no clip for track " + std::to_string(index));
        if (IsEnabled()) audioSource->Play();
    }
    SetVolume(volume);
}

void Music::Describe(nlohmann::json& state) const {
    state["currentType"] = static_cast<int>(currentType);
    state["volume"] = volume_;
    state["playing"] = audioSource && audioSource->IsPlaying();
}

void Music::SetVolume(float volume) {
    volume_ = std::max(0.0f, volume);
    if (audioSource) audioSource->SetVolume(volume_);
}

}  // namespace Orvane
