// An automation script: read and checked, or refused with a message; a script
// that is accepted is replayed on a small canvas and may only fail by a result
// (exit status 1), never by an exception. Scripts that would run more than
// MAX_FRAMES frames are only read, to keep executions fast.
#include "automation/AutomationRunner.h"
#include "fuzz/FuzzInput.h"
#include "platform/headless/HeadlessRuntime.h"
#include "platform/scene/Node.h"
#include "platform/scene/Stage.h"
#include "platform/widgets/Image.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <sstream>

using namespace Orvane;

namespace {

constexpr double MAX_FRAMES = 600.0;

double FramesOf(const AutomationScript& script) {
    double frames = 0.0;
    for (const AutomationScript::Step& step : script.Steps()) {
        frames += 2.0 + step.fields.value("frames", 0.0) + step.fields.value("seconds", 0.0) * 60.0;
        if (step.kind == "stroke") frames += 60.0 / step.fields.value("rate", 1.0);
    }
    return frames;
}

AutomationRunner::Strokes OneStroke(const std::filesystem::path&) {
    return {{{{10.0f, 10.0f}, 0.0f}, {{20.0f, 30.0f}, 0.2f}, {{25.0f, 5.0f}, 0.5f}}};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Result<AutomationScript> script = AutomationScript::Parse(Fuzz::Text(data, size), "fuzz.json");
    if (!script || FramesOf(*script) > MAX_FRAMES) return 0;
    static const std::filesystem::path output = std::filesystem::temp_directory_path() / "orvane-fuzz-script";
    Stage stage;
    stage.AddScene([](Node& root) {
        Node& box = root.CreateChild("Box");
        box.sizeDelta = {20.0f, 20.0f};
        box.AddComponent<Image>();
    });
    stage.LoadScene(0);
    HeadlessRuntime runtime({{32.0f, 32.0f}, 1.0f, {}});
    runtime.Attach(stage);
    runtime.RunFrame();
    std::ostringstream console;
    AutomationRunner runner(runtime, stage, {output, OneStroke, &console});
    runner.Run(*script);
    return 0;
}
