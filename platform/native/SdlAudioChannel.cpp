/*
 * Plays one main clip and any number of overlapping one-shots on mixer voices shared with other
 * channels. A voice is remembered together with its chunk, and Ours() confirms that it still plays
 * that chunk before it is halted or adjusted, since a finished voice may have been taken by
 * another sound.
 */
#include "platform/native/SdlAudioChannel.h"

#include "platform/native/SdlAudioDevice.h"

#include <algorithm>
#include <cmath>

namespace Orvane {

SdlAudioChannel::~SdlAudioChannel() {
    Stop();
    for (const Voice& voice : oneShots_)
        if (voice.Ours()) Mix_HaltChannel(voice.index);
}

void SdlAudioChannel::Play() {
    Stop();
    Mix_Chunk* chunk = device_.Clip(clip_);
    if (!chunk) return;
    // When no voice is free the index is -1, and IsPlaying() is then false.
    main_ = {Start(chunk, loop_ ? -1 : 0, 1.0f), chunk, 1.0f};
}

void SdlAudioChannel::Stop() {
    if (main_.Ours()) Mix_HaltChannel(main_.index);
    main_ = {};
}

bool SdlAudioChannel::IsPlaying() const { return main_.Ours(); }

void SdlAudioChannel::PlayOneShot(std::string_view clip, float volumeScale) {
    Mix_Chunk* chunk = device_.Clip(clip);
    if (!chunk) return;
    // Forgets finished one-shots, so the list does not grow with every sound.
    std::erase_if(oneShots_, [](const Voice& voice) { return !voice.Ours(); });
    const int index = Start(chunk, 0, volumeScale);
    if (index >= 0) oneShots_.push_back({index, chunk, volumeScale});
}

void SdlAudioChannel::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (main_.Ours()) ApplyVolume(main_);
    for (const Voice& voice : oneShots_)
        if (voice.Ours()) ApplyVolume(voice);
}

void SdlAudioChannel::SetMute(bool mute) {
    muted_ = mute;
    // Applies the mute to playing voices; volume_ is kept for unmuting.
    SetVolume(volume_);
}

int SdlAudioChannel::Start(Mix_Chunk* chunk, int loops, float volumeScale) {
    // Volume is set on the voice before it starts, so nothing is heard at the
    // previous voice's level.
    const int index = Mix_GroupAvailable(-1);
    if (index < 0) return -1;  // every voice busy: the sound is dropped
    ApplyVolume({index, chunk, volumeScale});
    return Mix_PlayChannel(index, chunk, loops);
}

void SdlAudioChannel::ApplyVolume(const Voice& voice) const {
    // Volume 0.5 and scale 0.5 give 0.25, or 32 of the mixer's 128.
    const float level = muted_ ? 0.0f : volume_ * std::clamp(voice.volumeScale, 0.0f, 1.0f);
    Mix_Volume(voice.index, static_cast<int>(std::lround(level * MIX_MAX_VOLUME)));
}

}  // namespace Orvane
