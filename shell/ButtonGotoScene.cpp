/*
 * A key press goes through OnButtonClick just as a tap does, so both get the base click handling
 * before the scene loads.
 */
#include "shell/ButtonGotoScene.h"

#include "course/CUtils.h"
#include "shell/SceneKeyRule.h"

#include <nlohmann/json.hpp>

namespace Orvane {

void ButtonGotoScene::OnButtonClick() {
    MyButton::OnButtonClick();
    CUtils::LoadScene(sceneIndex, useScreenFader);
}

void ButtonGotoScene::Update(float) {
    if (SceneKeyRule::Fires(*this, useKeyCode, keyCode)) OnButtonClick();
}

void ButtonGotoScene::Describe(nlohmann::json& state) const { state["sceneIndex"] = sceneIndex; }

}  // namespace Orvane
