// What the finger waits for at the end of a stroke in a digit box: the stroke
// smoothed, all strokes of the digit reduced to features and both classifier
// passes, through the box itself on a running stage (real digits at 160 px,
// each digit's strokes ended one after another as a child would).
#include "app/lesson/BoxTemplates.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/Stage.h"
#include "platform/services/FileResourceReader.h"
#include "platform/services/ScopedServices.h"
#include "recognition/NumberBox.h"
#include "recognition/offline/LiveProtocol.h"
#include "recognition/offline/UnipenReader.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using namespace Orvane;

std::vector<std::vector<TimedStroke>> Drawings() {
    std::string error;
    const auto digits = UnipenReader::Load(ORVANE_SHARED_DATA_DIR "/pendigits-train.unipen", error);
    if (!digits) {
        std::fprintf(stderr, "%s\n", error.c_str());
        std::exit(1);
    }
    std::vector<std::vector<TimedStroke>> screen;
    for (size_t i = 0; i < digits->size(); i += 25)
        screen.push_back(LiveProtocol::ToScreen((*digits)[i].strokes, 160.0f));
    return screen;
}

void BM_StrokeEndInTheBox(benchmark::State& state) {
    FileResourceReader resources(ORVANE_RESOURCE_DIR);
    ScopedServices services({.resources = &resources});
    BoxTemplates templates;
    Stage stage;
    stage.AddScene([&](Node& root) { templates.AddLinePooler(root); });
    stage.LoadScene(0);
    stage.Frame(0.0f);
    NumberBox& box = *Instantiate(templates.NumberBoxTemplate(), stage.SceneRoot()).GetComponent<NumberBox>();
    box.EnableDrawing(true);
    stage.Frame(1.0f / 60.0f);
    const auto drawings = Drawings();
    const PointerEventData none;
    size_t next = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const std::vector<TimedStroke>& strokes = drawings[next++ % drawings.size()];
        box.finalPositions.clear();
        stage.Frame(1.0f / 60.0f);  // the box's tweens and clearing step advance between digits
        state.ResumeTiming();
        for (const TimedStroke& stroke : strokes) {
            state.PauseTiming();
            box.positions.clear();
            for (const TimedPoint& p : stroke) box.positions.emplace_back(p.position);
            state.ResumeTiming();
            box.HandleDragEnd(none);
        }
        benchmark::DoNotOptimize(box.recognizeNumber);
    }
    state.SetLabel("one digit, every stroke end");
}
BENCHMARK(BM_StrokeEndInTheBox)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
