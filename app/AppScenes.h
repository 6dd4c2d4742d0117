#pragma once

#include "course/SceneIndex.h"

namespace Orvane {

class Stage;

// Registers every scene of the app on the stage, in index order; the caller
// loads the first (stage.LoadScene(0)).
void RegisterScenes(Stage& stage);

}  // namespace Orvane
