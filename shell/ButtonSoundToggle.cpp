/*
 * Shows the current sound setting at the start and passes on the state left by the base click
 * handling.
 */
#include "shell/ButtonSoundToggle.h"

#include "shell/Sound.h"

namespace Orvane {

void ButtonSoundToggle::Start() {
    TButton::Start();
    SetIsOn(Sound::IsEnabled());
}

void ButtonSoundToggle::OnButtonClick() {
    TButton::OnButtonClick();
    if (Sound* sound = Sound::instance.Get()) sound->SetEnabled(IsOn());
}

}  // namespace Orvane
