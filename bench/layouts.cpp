// The column layouts at their densest: building a long division's layout, and
// a frame of it while a finger writes a digit into one of its boxes, at
// 1280x800 through the scene toolkit into cairo (device pixel ratio 1 and 2).
#include "app/Theme.h"
#include "app/Widgets.h"
#include "app/lesson/BoxTemplates.h"
#include "app/lesson/LayoutTemplates.h"
#include "automation/AutomationRunner.h"
#include "course/Utils.h"
#include "layouts/QuestionLayout.h"
#include "lesson/GameController.h"
#include "platform/desktop/OpenSslStringCipher.h"
#include "platform/headless/HeadlessRuntime.h"
#include "platform/scene/Stage.h"
#include "platform/services/FileResourceReader.h"
#include "platform/services/MemoryPreferencesStore.h"
#include "platform/services/ScopedServices.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstdint>

namespace {

using namespace Orvane;

// The densest questions: a 4-digit by 2-digit long division, and the
// curriculum's densest (a 4-digit quotient: the most working rows).
const Question QUESTIONS[] = {GameController::MakeQuestion(9876, 12, Operation::Div),
                              GameController::MakeQuestion(6372, 2, Operation::Div)};

struct LessonArea {
    FileResourceReader reader{ORVANE_RESOURCE_DIR};
    MemoryPreferencesStore store;
    OpenSslStringCipher cipher{std::array<std::uint8_t, 13>{}};
    ScopedServices services{{.preferences = &store, .resources = &reader, .cipher = &cipher}};
    HeadlessRuntime runtime;
    BoxTemplates boxes;
    LayoutTemplates layouts{boxes};
    Stage stage;
    QuestionLayout* layout = nullptr;

    explicit LessonArea(float pixelRatio) : runtime({{1280.0f, 800.0f}, pixelRatio, ORVANE_RESOURCE_DIR}) {
        stage.AddScene([this](Node& root) {
            Node& canvas = Widgets::ScreenCanvas(root, "Canvas");
            Widgets::Backdrop(canvas, Theme::BACKGROUND);
            boxes.AddLinePooler(canvas);
            Node& area = canvas.CreateChild("Area");
            area.sizeDelta = {800.0f, 640.0f};
            layouts.AddQuestionArea(area);
        });
        stage.LoadScene(0);
        runtime.Attach(stage);
        runtime.RunFrames(2);
        layout = stage.Find("QuestionLayout")->GetComponent<QuestionLayout>();
        Utils::SetDivisonType(0);
    }
    void Show(const Question& question) {
        layout->LoadTypeLayout(question);
        layout->SetUpQuestion(question);
        runtime.RunFrames(6);
        layout->EnableDrawing(true);
        layout->DisableGroupLayout();
        runtime.RunFrames(3);  // boxes drawn once, pictures rasterised
    }
};

void BM_BuildDensestLayout(benchmark::State& state) {
    LessonArea area(1.0f);
    const Question& question = QUESTIONS[state.range(0)];
    for (auto _ : state) {
        area.layout->LoadTypeLayout(question);
        area.layout->SetUpQuestion(question);
        state.PauseTiming();
        area.stage.Frame(1.0f / 60.0f);  // the last question's boxes go at the frame's end
        state.ResumeTiming();
    }
    state.SetLabel(std::to_string(question.A) + " / " + std::to_string(question.B));
    state.counters["boxes"] =
        static_cast<double>(area.layout->GetNode().GetComponentsInChildren<NumberBox>().size());
}
BENCHMARK(BM_BuildDensestLayout)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// One frame (update and draw) while a digit is written into the first
// quotient box: a sample a frame, a 40-sample stroke, then the release (the
// box recognises) and the next stroke.
void BM_FrameWhileWriting(benchmark::State& state) {
    LessonArea area(static_cast<float>(state.range(1)));
    const Question& question = QUESTIONS[state.range(0)];
    area.Show(question);
    AutomationRunner runner(area.runtime, area.stage, {});
    const Rect box = runner.CanvasRect(
        *area.stage.Find("Quotient_" + std::to_string(Utils::GetLength(question.answer) - 1)));
    int sample = 0;
    for (auto _ : state) {
        const int step = sample++ % 41;
        const float angle = static_cast<float>(step) * 0.16f;
        const Vector2 at{box.x + box.width * (0.5f + 0.3f * std::sin(angle)),
                         box.y + box.height * (0.5f - 0.35f * std::cos(angle))};
        const auto type = step == 0    ? PointerEvent::Type::Press
                          : step == 40 ? PointerEvent::Type::Release
                                       : PointerEvent::Type::Move;
        area.runtime.Pointer({type, 0, at});
        area.runtime.RunFrame();
    }
    state.SetLabel(std::to_string(question.A) + " / " + std::to_string(question.B) + " at " +
                   std::to_string(state.range(1)) + "x");
}
BENCHMARK(BM_FrameWhileWriting)
    ->Args({0, 1})
    ->Args({1, 1})
    ->Args({0, 2})
    ->Args({1, 2})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
