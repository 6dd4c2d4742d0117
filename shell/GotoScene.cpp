/*
 * Loads its scene on request, or when SceneKeyRule, asked at each update, says so.
 */
#include "shell/GotoScene.h"

#include "course/CUtils.h"
#include "shell/SceneKeyRule.h"

namespace Orvane {

void GotoScene::LoadScene() { CUtils::LoadScene(sceneIndex, useScreenFader); }

void GotoScene::Update(float) {
    if (SceneKeyRule::Fires(*this, useKeyCode, keyCode)) LoadScene();
}

}  // namespace Orvane
