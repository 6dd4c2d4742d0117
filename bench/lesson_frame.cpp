// One frame of the lesson scene at 1280x800 while a finger writes a digit in
// an answer box: the pointer moves once a frame, the stroke's line grows, and
// every 40 samples the stroke ends and is read, as a child writes. Two
// questions: the first of topic 1 (2 + 3) and the densest of the curriculum
// (7148 ÷ 4, topic 30 lesson 2), in the long-division form.
#include "app/AppStartup.h"
#include "course/CPlayerPrefs.h"
#include "layouts/WriteBox.h"
#include "platform/core/SeededRandomSource.h"
#include "platform/headless/HeadlessRuntime.h"
#include "platform/scene/Stage.h"
#include "platform/services/FileResourceReader.h"
#include "platform/services/MemoryPreferencesStore.h"
#include "platform/services/ScopedServices.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <optional>
#include <string>

namespace {

using namespace Orvane;

constexpr int SAMPLES_PER_STROKE = 40;

struct LessonScreen {
    MemoryPreferencesStore store;
    FileResourceReader resources{ORVANE_RESOURCE_DIR};
    SeededRandomSource random{1};
    HeadlessRuntime runtime{{{1280.0f, 800.0f}, 1.0f, ORVANE_RESOURCE_DIR}};
    ScopedServices services{
        {.preferences = &store, .resources = &resources, .clock = &runtime.FrameClock(), .random = &random}};
    std::optional<AppStartup> app;
    Vector2 centre;
    float radius = 0.0f;
    int sample = 0;

    LessonScreen(const std::string& lesson, const std::string& box) {
        CPlayerPrefs::useRijndael(false);
        app.emplace(runtime.Audio(), runtime.Urls(), *AppStartup::OpenLesson(lesson));
        runtime.Attach(app->GetStage());
        runtime.RunSeconds(0.5f);  // the question on screen, drawing on, pictures rasterised
        Node& node = *app->GetStage().Find(box);
        const Rect rect = node.LocalRect();
        const Vector2 world = node.LocalToWorld(rect.Center());
        centre = {world.x, runtime.Size().y - world.y};
        radius = std::min(rect.width, rect.height) * 0.3f;
    }

    // The next sample of a looping stroke, then the frame that shows it.
    void WriteAFrame() {
        const int step = sample++ % SAMPLES_PER_STROKE;
        const float angle = static_cast<float>(step) * 0.35f;
        const Vector2 at = centre + Vector2{std::sin(angle) * radius, std::cos(angle * 0.5f) * radius};
        using Type = PointerEvent::Type;
        runtime.Pointer({step == 0                        ? Type::Press
                         : step == SAMPLES_PER_STROKE - 1 ? Type::Release
                                                          : Type::Move,
                         0, at});
        runtime.RunFrame();
    }
};

void BM_LessonFrameWhileWriting(benchmark::State& state, const char* lesson, const char* box) {
    LessonScreen screen(lesson, box);
    for (auto _ : state) screen.WriteAFrame();
    // The strokes reached the box: it holds a reading (1) or none (0).
    const WriteBox* written = screen.app->GetStage().Find(box)->GetComponent<WriteBox>();
    state.counters["boxHoldsDigit"] = written && !written->IsEmpty() ? 1 : 0;
}
BENCHMARK_CAPTURE(BM_LessonFrameWhileWriting, addition, "1:0", "Answer_0")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LessonFrameWhileWriting, densest_division, "30:2", "Quotient_0")
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
