#include "app/AppScenes.h"

#include "app/ShellTemplates.h"
#include "app/Theme.h"
#include "app/bench/BenchScene.h"
#include "app/home/HomeScene.h"
#include "app/home/HomeTemplates.h"
#include "app/lesson/LessonScene.h"
#include "app/lesson/LessonTemplates.h"
#include "platform/scene/Stage.h"

#include <cassert>
#include <memory>

namespace Orvane {

void RegisterScenes(Stage& stage) {
    // The scene builders share the templates and keep them alive.
    auto templates = std::make_shared<const ShellTemplates>();
    auto home = std::make_shared<const HomeTemplates>();
    stage.AddScene([templates, home](Node& root) { HomeScene::Build(root, *templates, *home); });
    auto lesson = std::make_shared<const LessonTemplates>();
    stage.AddScene([templates, lesson](Node& root) { LessonScene::Build(root, *templates, *lesson); });
    const int bench = AddBenchScene(stage);
    assert(bench == SceneNumber(SceneIndex::Bench));
    (void)bench;
    stage.clearColor = Theme::BACKGROUND;
}

}  // namespace Orvane
