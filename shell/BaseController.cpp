/*
 * Prepares a scene's surroundings in Awake, then hands its track and volume to the music player in
 * Start.
 */
#include "shell/BaseController.h"

#include "platform/scene/Instantiate.h"
#include "platform/scene/Stage.h"
#include "shell/GameMaster.h"

namespace Orvane {

void BaseController::Awake() {
    Stage* stage = GetStage();
    // The instance test keeps a second persistent root from being made.
    if (!GameMaster::instance && gameMaster && stage) Instantiate(*gameMaster, stage->PersistentRoot());
    if (stage) stage->StopAllTweens();
}

void BaseController::Start() {
    if (Music* player = Music::instance.Get()) player->Play(music, musicVolume);
}

void BaseController::OnApplicationPause(bool) {}

}  // namespace Orvane
