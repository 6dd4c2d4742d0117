#include "app/AppScenes.h"

#include "app/ShellTemplates.h"
#include "app/Theme.h"
#include "app/bench/BenchScene.h"
#include "app/home/HomeScene.h"
#include "app/home/HomeTemplates.h"
#include "app/learners/PickerScene.h"
#include "app/lesson/LessonScene.h"
#include "app/lesson/LessonTemplates.h"
#include "app/report/ReportScene.h"
#include "platform/scene/Stage.h"
#include "platform/services/Translation.h"

#include <cassert>
#include <memory>

namespace Orvane {
namespace {

// Templates carry their texts in the language they were made in: a scene
// built after the language changed gets templates made again.
template <class T>
class InLanguage {
public:
    const T& Get() {
        if (!made_ || generation_ != Translation::Generation()) {
            made_ = std::make_unique<const T>();
            generation_ = Translation::Generation();
        }
        return *made_;
    }

private:
    std::unique_ptr<const T> made_;
    int generation_ = 0;
};

}  // namespace

void RegisterScenes(Stage& stage) {
    // The scene builders share the templates and keep them alive.
    auto templates = std::make_shared<InLanguage<ShellTemplates>>();
    auto home = std::make_shared<InLanguage<HomeTemplates>>();
    stage.AddScene([templates, home](Node& root) { HomeScene::Build(root, templates->Get(), home->Get()); });
    auto lesson = std::make_shared<InLanguage<LessonTemplates>>();
    stage.AddScene(
        [templates, lesson](Node& root) { LessonScene::Build(root, templates->Get(), lesson->Get()); });
    const int bench = AddBenchScene(stage);
    assert(bench == SceneNumber(SceneIndex::Bench));
    (void)bench;
    stage.AddScene([templates](Node& root) { ReportScene::Build(root, templates->Get()); });
    stage.AddScene([templates](Node& root) { PickerScene::Build(root, templates->Get()); });
    stage.clearColor = Theme::BACKGROUND;
}

}  // namespace Orvane
