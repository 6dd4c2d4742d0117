// The home screen with the packaged catalogue at 1280x800: building the course
// map (the controller's InitLessons over every class, group and topic), and one
// updated and drawn frame while the map scrolls.
#include "app/AppStartup.h"
#include "course/CPlayerPrefs.h"
#include "platform/core/Log.h"
#include "platform/core/ManualWallClock.h"
#include "platform/core/SeededRandomSource.h"
#include "platform/headless/HeadlessRuntime.h"
#include "platform/services/FileResourceReader.h"
#include "platform/services/MemoryPreferencesStore.h"
#include "platform/services/ScopedServices.h"
#include "platform/widgets/VerticalLayoutGroup.h"
#include "screens/HomeController.h"
#include "screens/TeachOfferDialog.h"

#include <benchmark/benchmark.h>

namespace {

using namespace Orvane;

// A learner past the first start's teaching offer, so the frames measure the map alone.
bool AnswerFirstStartOffer(MemoryPreferencesStore& store) {
    store.SetInt(TeachOfferDialog::OFFERED_AT_START_KEY, 1);
    return true;
}

struct Home {
    MemoryPreferencesStore store;
    bool pastOffer = AnswerFirstStartOffer(store);
    FileResourceReader resources{ORVANE_RESOURCE_DIR};
    ManualWallClock clock{1'798'016'400.0};
    SeededRandomSource random{1};
    HeadlessRuntime runtime{{{1280.0f, 800.0f}, 1.0f, ORVANE_RESOURCE_DIR}};
    ScopedServices services{
        {.preferences = &store, .resources = &resources, .clock = &clock, .random = &random}};
    AppStartup app{runtime.Audio(), runtime.Urls(), SceneIndex::Home};

    Home() {
        // The practice topics have no topic file: their read is logged on every build.
        SetLogSink([](std::string_view) {});
        runtime.Attach(app.GetStage());
        runtime.RunFrames(3);
    }
};

// A fresh map from the catalogue and the progress records, as each start of the
// home scene builds it (into a column off the stage, so no old map is in the way).
void BM_BuildHomeMap(benchmark::State& state) {
    Home home;
    HomeController& controller = *HomeController::instance;
    for (auto _ : state) {
        auto column = std::make_unique<Node>("Map");
        column->AddComponent<VerticalLayoutGroup>().fitContent = true;
        controller.content = *column;
        controller.InitLessons();
        state.PauseTiming();
        column.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BuildHomeMap)->Unit(benchmark::kMillisecond);

// The map moving under a finger's glide: every frame updates the layout and draws the screen.
void BM_HomeFrameWhileScrolling(benchmark::State& state) {
    Home home;
    ScrollView& scroll = *HomeController::instance->scrollView;
    float position = 1.0f;
    for (auto _ : state) {
        position = position <= 0.0f ? 1.0f : position - 0.01f;
        scroll.SetVerticalNormalizedPosition(position);
        home.runtime.RunFrame();
    }
}
BENCHMARK(BM_HomeFrameWhileScrolling)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
