#pragma once

namespace Orvane {

// The app's scenes, numbered as the stage registers them and as CUtils::LoadScene
// and the scene buttons' scene data take them.
enum class SceneIndex { Home = 0, Lesson = 1, Bench = 2, Report = 3, Picker = 4 };

constexpr int SceneNumber(SceneIndex scene) { return static_cast<int>(scene); }

}  // namespace Orvane
