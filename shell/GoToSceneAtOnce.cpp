/*
 * Binds the button on the same node, if there is one, to an immediate scene load.
 */
#include "shell/GoToSceneAtOnce.h"

#include "course/CUtils.h"
#include "platform/widgets/Button.h"

namespace Orvane {

void GoToScene::Start() {
    if (Button* button = GetComponent<Button>()) button->onClick = [this] { OnClick(); };
}

void GoToScene::OnClick() { CUtils::LoadScene(index, false); }

}  // namespace Orvane
