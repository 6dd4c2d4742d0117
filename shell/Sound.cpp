/*
 * Plays named clips on two channels opened in Awake, one for one-shot effects and one for the
 * repeated effect. The on/off setting lives in the preferences, and UpdateSetting carries it to
 * both channels as their mute state, at Start and after SetEnabled. Clip names come from lists
 * indexed by enumeration value, and a missing or empty name starts no sound.
 */
#include "shell/Sound.h"

#include "course/CPlayerPrefs.h"
#include "platform/core/Log.h"
#include "shell/AudioChannels.h"

#include <nlohmann/json.hpp>

namespace Orvane {

// The channels are unique_ptr members and cannot be copied, so the copy holds null ones until its
// own Awake.
Sound::Sound(const Sound& other)
    : Cloneable<Sound>(other), buttonClips(other.buttonClips), otherClips(other.otherClips) {}

void Sound::Awake() {
    instance = *this;
    audioSource = AudioChannels::Open("Sound");
    loopAudioSource = AudioChannels::Open("Sound");
}

void Sound::Start() { UpdateSetting(); }

bool Sound::IsEnabled() { return CPlayerPrefs::GetBool(ENABLED_KEY, true); }

void Sound::SetEnabled(bool enabled) {
    CPlayerPrefs::SetBool(ENABLED_KEY, enabled);
    UpdateSetting();
}

void Sound::UpdateSetting() {
    const bool muted = IsMuted();
    if (audioSource) audioSource->SetMute(muted);
    if (loopAudioSource) loopAudioSource->SetMute(muted);
}

void Sound::PlayButton(Button type) {
    std::string_view clip = ClipAt(buttonClips, static_cast<int>(type), "buttonClips");
    if (audioSource && !clip.empty()) audioSource->PlayOneShot(clip);
}

void Sound::Play(Others type, float volume) {
    if (!audioSource) return;
    audioSource->SetVolume(volume);
    Play(ClipAt(otherClips, static_cast<int>(type), "otherClips"));
}

void Sound::Play(std::string_view clip) {
    if (audioSource && !clip.empty()) audioSource->PlayOneShot(clip);
}

// UpdateSetting does not reach a channel passed in by the caller, so the setting is checked here
// instead.
void Sound::Play(AudioChannel& source) {
    if (IsEnabled()) source.Play();
}

void Sound::PlayLooping(Others type, float volume) {
    std::string_view clip = ClipAt(otherClips, static_cast<int>(type), "otherClips");
    if (!loopAudioSource || clip.empty()) return;
    loopAudioSource->SetVolume(volume);
    loopAudioSource->SetClip(clip);
    loopAudioSource->Play();
}

void Sound::StopLooping() {
    if (loopAudioSource) loopAudioSource->Stop();
}

void Sound::Describe(nlohmann::json& state) const { state["enabled"] = IsEnabled(); }

// The returned view points into the list's own string, so it must not outlive a change to that
// list. With ten clips, index 9 is the last one found; 10 is logged and gives an empty view.
std::string_view Sound::ClipAt(const std::vector<std::string>& clips, int index, std::string_view list) {
    if (index >= 0 && static_cast<std::size_t>(index) < clips.size()) return clips[index];
    Log("Sound: no clip " + std::to_string(index) + " in " + std::string(list));
    return {};
}

}  // namespace Orvane
