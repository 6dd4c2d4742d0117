/*
 * Starts as on if either setting is on. The base flips the state before it is passed on, so with
 * only music on, the first press turns both off.
 */
#include "shell/SoundMusicToggleButton.h"

#include "shell/Music.h"
#include "shell/Sound.h"

namespace Orvane {

void SoundMusicToggleButton::Start() {
    TButton::Start();
    SetIsOn(Sound::IsEnabled() || Music::IsEnabled());
}

void SoundMusicToggleButton::OnButtonClick() {
    TButton::OnButtonClick();
    if (Music* music = Music::instance.Get()) music->SetEnabled(IsOn(), true);
    if (Sound* sound = Sound::instance.Get()) sound->SetEnabled(IsOn());
}

}  // namespace Orvane
