#pragma once

namespace Orvane {

// Carries out the scene changes asked for through CUtils. The shell installs
// one (CUtils::SetSceneLoader), so that the course and every layer above it can
// change scenes without depending on the shell.
class SceneLoader {
public:
    virtual ~SceneLoader() = default;

    virtual void LoadScene(int sceneIndex, bool useScreenFader) = 0;
    virtual void ReloadScene(bool useScreenFader) = 0;
};

}  // namespace Orvane
