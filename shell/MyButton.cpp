/*
 * Routes the clicks of the node's button to OnButtonClick, which plays the default button sound.
 */
#include "shell/MyButton.h"

#include "platform/core/Log.h"
#include "shell/Sound.h"

namespace Orvane {

void MyButton::Start() {
    button = GetComponent<Button>();
    if (!button) {
        Log("MyButton: no button on " + GetNode().PathFromRoot());
        return;
    }
    // The call is virtual, so an override in a derived class gets the click through this binding.
    button->onClick = [this] { OnButtonClick(); };
}

void MyButton::OnButtonClick() {
    if (Sound* sound = Sound::instance.Get()) sound->PlayButton(Sound::Button::Default);
}

}  // namespace Orvane
