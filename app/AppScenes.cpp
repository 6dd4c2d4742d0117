/*
 * Fills a stage with the app's scenes in SceneIndex order, because a scene is later loaded by the
 * index it gets here. Each builder lambda holds shared pointers to the templates it reads, so they
 * live as long as the stage keeps that builder.
 */
#include "app/AppScenes.h"

#include "app/BenchScene.h"
#include "app/HomeScene.h"
#include "app/HomeTemplates.h"
#include "app/LessonScene.h"
#include "app/LessonTemplates.h"
#include "app/ShellTemplates.h"
#include "app/Theme.h"
#include "platform/Stage.h"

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
    // Catches a registration moved out of order; the cast to void below avoids an unused variable
    // warning when NDEBUG removes the assert.
    assert(bench == static_cast<int>(SceneIndex::Bench));
    (void)bench;
    stage.clearColor = Theme::BACKGROUND;
}

}  // namespace Orvane
