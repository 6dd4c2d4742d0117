#pragma once

namespace Orvane {

class Stage;

// The app's scenes by index.
enum class SceneIndex { Home = 0, Lesson = 1, Bench = 2 };

// Registers every scene of the app on the stage, in index order; the caller
// loads the first (stage.LoadScene(0)).
void RegisterScenes(Stage& stage);

}  // namespace Orvane
