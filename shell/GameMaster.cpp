#include "shell/GameMaster.h"

#include "platform/scene/Stage.h"
#include "shell/ShellSceneLoader.h"

namespace Orvane {

void GameMaster::Awake() {
    if (instance && instance.Get() != this) {
        // Deactivated first so that the copy's players and fader never wake
        // and take their instances over from the live ones.
        GetNode().SetActive(false);
        Destroy(GetNode());
        return;
    }
    instance = *this;
    ShellSceneLoader::Install();
    Stage* stage = GetStage();
    if (stage && GetNode().Parent() != &stage->PersistentRoot()) stage->DontDestroyOnLoad(GetNode());
}

}  // namespace Orvane
