// One frame of a busy screen at 1280x800: 100 text labels, 50 pictures and
// 20 polylines, updated and drawn through the scene toolkit into cairo.
#include "platform/headless/HeadlessRuntime.h"
#include "platform/scene/Node.h"
#include "platform/scene/Stage.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/UILineRenderer.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace Orvane;

constexpr std::array PICTURES{"star",   "crown", "ruby",  "gift", "lock",
                              "button", "panel", "check", "home", "play"};

Node& Place(Node& parent, std::string name, Vector2 position, Vector2 size) {
    Node& node = parent.CreateChild(std::move(name));
    node.anchorMin = node.anchorMax = {0.0f, 0.0f};
    node.pivot = {0.0f, 0.0f};
    node.anchoredPosition = position;
    node.sizeDelta = size;
    return node;
}

void BuildBusyScreen(Node& root) {
    for (int i = 0; i < 100; ++i) {
        Node& node = Place(root, "Label" + std::to_string(i),
                           {20.0f + (i % 5) * 250.0f, 20.0f + (i / 5) * 38.0f}, {230.0f, 34.0f});
        Text& text = node.AddComponent<Text>();
        text.text = "Lesson " + std::to_string(i + 1) + ": 47 + 38";
        text.fontSize = 22.0f;
        text.bold = i % 3 == 0;
    }
    for (int i = 0; i < 50; ++i) {
        Node& node = Place(root, "Picture" + std::to_string(i),
                           {30.0f + (i % 10) * 122.0f, 40.0f + (i / 10) * 150.0f}, {96.0f, 96.0f});
        Image& image = node.AddComponent<Image>();
        image.picture = PICTURES[i % PICTURES.size()];
        if (i % 4 == 1) image.color = {1.0f, 0.85f, 0.3f, 1.0f};
    }
    for (int i = 0; i < 20; ++i) {
        Node& node = Place(root, "Line" + std::to_string(i),
                           {40.0f + (i % 10) * 120.0f, 420.0f + (i / 10) * 180.0f}, {100.0f, 150.0f});
        UILineRenderer& line = node.AddComponent<UILineRenderer>();
        for (int p = 0; p < 40; ++p)  // a digit-sized scribble
            line.points.push_back({std::sin(p * 0.35f) * 40.0f, p * 3.5f - 70.0f});
        line.lineWidth = 8.0f;
    }
}

struct BusyScreen {
    Stage stage;
    HeadlessRuntime runtime{{{1280.0f, 800.0f}, 1.0f, ORVANE_RESOURCE_DIR}};

    BusyScreen() {
        stage.AddScene(BuildBusyScreen);
        stage.LoadScene(0);
        runtime.Attach(stage);
        runtime.RunFrames(3);  // scene loaded, pictures rasterised
    }
};

// Drawn every frame although nothing moves: the cost of a frame that draws.
void BM_FrameUpdateAndDraw(benchmark::State& state) {
    BusyScreen screen;
    for (auto _ : state) {
        screen.stage.Invalidate();
        screen.runtime.RunFrame();
    }
}
BENCHMARK(BM_FrameUpdateAndDraw)->Unit(benchmark::kMillisecond);

// Nothing changes: the frame is updated and found to need no drawing.
void BM_FrameIdle(benchmark::State& state) {
    BusyScreen screen;
    for (auto _ : state) screen.runtime.RunFrame();
}
BENCHMARK(BM_FrameIdle)->Unit(benchmark::kMillisecond);

// A finger writing: one polyline grows every frame, so its mask is redrawn.
void BM_FrameWithLiveStroke(benchmark::State& state) {
    BusyScreen screen;
    UILineRenderer* line = screen.stage.Find("Line0")->GetComponent<UILineRenderer>();
    int sample = 0;
    for (auto _ : state) {
        if (line->points.size() > 80) line->points.resize(40);
        ++sample;
        line->points.push_back({std::cos(sample * 0.3f) * 40.0f, std::sin(sample * 0.2f) * 60.0f});
        screen.runtime.RunFrame();
    }
}
BENCHMARK(BM_FrameWithLiveStroke)->Unit(benchmark::kMillisecond);

// The worst case: every polyline moves each frame and is stroked anew.
void BM_FrameWithAllPolylinesMoving(benchmark::State& state) {
    BusyScreen screen;
    std::vector<Node*> lines;
    for (int i = 0; i < 20; ++i) lines.push_back(screen.stage.Find("Line" + std::to_string(i)));
    int frame = 0;
    for (auto _ : state) {
        const float step = frame++ % 2 == 0 ? 0.37f : -0.37f;  // a mask unused for a frame is gone
        for (Node* node : lines) node->anchoredPosition.y += step;
        screen.runtime.RunFrame();
    }
}
BENCHMARK(BM_FrameWithAllPolylinesMoving)->Unit(benchmark::kMillisecond);

void BM_FrameDrawOnly(benchmark::State& state) {
    BusyScreen screen;
    for (auto _ : state) screen.runtime.Draw();
}
BENCHMARK(BM_FrameDrawOnly)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
