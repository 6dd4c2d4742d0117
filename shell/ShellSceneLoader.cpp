#include "shell/ShellSceneLoader.h"

#include "course/CUtils.h"
#include "course/SceneIndex.h"
#include "platform/core/Log.h"
#include "platform/scene/Stage.h"
#include "shell/GameMaster.h"
#include "shell/ScreenFader.h"

#include <string>

namespace Orvane {
namespace {

// The running stage, reached through the persistent services.
Stage* RunningStage() {
    if (ScreenFader* fader = ScreenFader::instance.Get()) return fader->GetStage();
    if (GameMaster* master = GameMaster::instance.Get()) return master->GetStage();
    return nullptr;
}

// The lesson and the bench read the digit patterns, the second opinion's model and
// the praise pictures, which the web app fetches behind its first frame.
bool ReadsLessonResources(int sceneIndex) {
    return sceneIndex == SceneNumber(SceneIndex::Lesson) || sceneIndex == SceneNumber(SceneIndex::Bench);
}

}  // namespace

void ShellSceneLoader::Install() {
    // Static, so the pointer given to CUtils stays valid after Install returns; repeated calls
    // register the same object.
    static ShellSceneLoader loader;
    CUtils::SetSceneLoader(&loader);
}

void ShellSceneLoader::LoadScene(int sceneIndex, bool useScreenFader) {
    if (useScreenFader) {
        if (ScreenFader* fader = ScreenFader::instance.Get()) {
            fader->GotoScene(sceneIndex, ReadsLessonResources(sceneIndex));
            return;
        }
        Log("CUtils: no screen fader, loading scene " + std::to_string(sceneIndex) + " without it");
    }
    if (Stage* stage = RunningStage())
        stage->LoadScene(sceneIndex);
    else
        Log("CUtils: no running stage to load scene " + std::to_string(sceneIndex) + " on");
}

void ShellSceneLoader::ReloadScene(bool useScreenFader) {
    if (Stage* stage = RunningStage())
        LoadScene(stage->CurrentSceneIndex(), useScreenFader);
    else
        Log("CUtils: no running stage to reload");
}

}  // namespace Orvane
