#pragma once

#include "course/SceneLoader.h"

namespace Orvane {

// Scene changes through the screen fader when asked for and present, else on
// the running stage, both found through the persistent services. The game
// master and the screen fader install it when they wake.
class ShellSceneLoader final : public SceneLoader {
public:
    static void Install();

    void LoadScene(int sceneIndex, bool useScreenFader) override;
    void ReloadScene(bool useScreenFader) override;
};

}  // namespace Orvane
