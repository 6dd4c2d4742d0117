/*
 * Shows the current music setting at the start and passes on the state left by the base click
 * handling.
 */
#include "shell/ButtonMusicToggle.h"

#include "shell/Music.h"

namespace Orvane {

void ButtonMusicToggle::Start() {
    TButton::Start();
    SetIsOn(Music::IsEnabled());
}

void ButtonMusicToggle::OnButtonClick() {
    TButton::OnButtonClick();
    if (Music* music = Music::instance.Get()) music->SetEnabled(IsOn(), true);
}

}  // namespace Orvane
