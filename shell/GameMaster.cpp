#include "shell/GameMaster.h"

#include "platform/Stage.h"

namespace Orvane {

void GameMaster::Awake() {
    if (instance && instance.Get() != this) {
        Destroy(GetNode());
        return;
    }
    instance = *this;
    Stage* stage = GetStage();
    if (stage && GetNode().Parent() != &stage->PersistentRoot()) stage->DontDestroyOnLoad(GetNode());
}

}  // namespace Orvane
