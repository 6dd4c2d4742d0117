// Several learners at 1280x800 with the packaged catalogue: opening the picker
// with eight tiles (the scene built and its first frame drawn), and picking a
// learner there (their store installed, their home screen built and drawn).
#include "app/AppStartup.h"
#include "course/CPlayerPrefs.h"
#include "learners/Learners.h"
#include "platform/core/Log.h"
#include "platform/core/ManualWallClock.h"
#include "platform/core/SeededRandomSource.h"
#include "platform/headless/HeadlessRuntime.h"
#include "platform/services/FileResourceReader.h"
#include "platform/services/MemoryPreferencesStore.h"
#include "platform/services/PrefixedLearnerStores.h"
#include "platform/services/ScopedServices.h"

#include <benchmark/benchmark.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using namespace Orvane;

constexpr int LEARNERS = 8;

struct Device {
    MemoryPreferencesStore store;
    PrefixedLearnerStores learnerStores{store};
    FileResourceReader resources{ORVANE_RESOURCE_DIR};
    ManualWallClock clock{1'798'016'400.0};
    SeededRandomSource random{1};
    HeadlessRuntime runtime{{{1280.0f, 800.0f}, 1.0f, ORVANE_RESOURCE_DIR}};
    ScopedServices services{{.preferences = &store,
                             .resources = &resources,
                             .clock = &clock,
                             .random = &random,
                             .learnerStores = &learnerStores}};
    std::optional<AppStartup> app;
    std::vector<std::string> ids;

    Device() {
        // The practice topics have no topic file: their read is logged on every build.
        SetLogSink([](std::string_view) {});
        app.emplace(runtime.Audio(), runtime.Urls(), SceneIndex::Home);
        for (int i = 1; i < LEARNERS; ++i) (void)Learners::Add("Child " + std::to_string(i), "pet:1");
        for (const Learner& learner : Learners::All()) ids.push_back(learner.id);
        runtime.Attach(app->GetStage());
        runtime.RunFrames(3);
    }
};

void BM_OpenPicker(benchmark::State& state) {
    Device device;
    for (auto _ : state) {
        device.app->GetStage().LoadScene(SceneNumber(SceneIndex::Picker));
        device.runtime.RunFrame();
        device.runtime.Draw();
    }
    if (!device.app->GetStage().Find("Learner_" + device.ids.back()))
        state.SkipWithError("no picker on screen");
}
BENCHMARK(BM_OpenPicker)->Unit(benchmark::kMillisecond);

// What a tap on a tile does, without the fade: the switch and the other child's home screen.
void BM_PickLearner(benchmark::State& state) {
    Device device;
    std::size_t next = 0;
    for (auto _ : state) {
        next = (next + 1) % device.ids.size();
        Learners::Switch(device.ids[next]);
        device.app->GetStage().LoadScene(SceneNumber(SceneIndex::Home));
        device.runtime.RunFrame();
        device.runtime.Draw();
    }
    if (!device.app->GetStage().Find("LearnerChip")) state.SkipWithError("no home screen of a learner");
}
BENCHMARK(BM_PickLearner)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
