#pragma once

#include "platform/scene/Cloneable.h"
#include "shell/TButton.h"

namespace Orvane {

// Switches sound and music together: on while either is on, and a press sets
// both to the new state. Its own click plays before sound is switched, so
// turning sound on is silent and turning it off still clicks.
class SoundMusicToggleButton final : public Cloneable<SoundMusicToggleButton, TButton> {
public:
    void OnButtonClick() override;

protected:
    void Start() override;
};

}  // namespace Orvane
