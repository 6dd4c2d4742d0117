#pragma once

#include "automation/AutomationScript.h"
#include "platform/core/Rect.h"
#include "platform/core/Result.h"
#include "platform/core/Vector2.h"
#include "platform/scene/InputEvent.h"

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <string_view>
#include <vector>

namespace Orvane {

class HeadlessRuntime;
class Node;
class Stage;

// Replays an AutomationScript against a stage on the headless runtime, the way
// a finger would: pointer steps become pointer events, waits run frames of
// exactly 1/60 s, screenshots save the surface as PNG, dumps write the named
// state of nodes and components as JSON. Positions are canvas pixels (origin
// top-left, y down), as in the screenshots.
class AutomationRunner {
public:
    // One sample of a recorded stroke: screen pixels with y up, seconds.
    struct TimedPosition {
        Vector2 position;
        float t = 0.0f;
    };
    using Strokes = std::vector<std::vector<TimedPosition>>;
    using StrokeLoader = std::function<Result<Strokes>(const std::filesystem::path&)>;

    struct Options {
        std::filesystem::path outputDir = ".";  // where screenshots and dump files go
        StrokeLoader loadStrokes;               // reads the stroke files of "stroke" steps
        std::ostream* console = nullptr;        // dumps without a file; stdout when null
    };

    AutomationRunner(HeadlessRuntime& runtime, Stage& stage, Options options);

    // Runs every step in order; stops at the first that fails, naming it.
    // On success, the number of steps run.
    Result<int> Run(const AutomationScript& script);

    // The strokes' bounding box (canvas coordinates) fitted, aspect kept and
    // centred, into `target` less a margin: how a "stroke" step places a drawing in a node.
    static Strokes FitInto(Strokes strokes, Rect target);

    // The node's rectangle on the canvas (bounding box after transforms).
    Rect CanvasRect(const Node& node) const;
    // Named state of a node, its components and (when asked) its subtree.
    nlohmann::json Describe(const Node& node, bool withChildren) const;

private:
    using Step = AutomationScript::Step;

    Result<bool> RunStep(const Step& step, const std::filesystem::path& baseDir);
    Result<Vector2> Place(const Step& step, const char* at, const char* node) const;
    Result<Node*> FindNode(std::string_view name) const;
    // FindNode, and a node inside a scrolling view is scrolled into sight
    // first, as a finger would before touching it.
    Result<Node*> ReachNode(std::string_view name) const;
    // One pointer event, then one frame so the app sees it.
    void SendPointer(PointerEvent::Type type, Vector2 position);
    Result<bool> Drag(const Step& step);
    Result<bool> Stroke(const Step& step, const std::filesystem::path& baseDir);
    Result<bool> Key(const Step& step);
    Result<bool> Dump(const Step& step);
    // Where an output file goes under outputDir, links resolved and folders
    // made; an error when it would land outside outputDir.
    Result<std::filesystem::path> Output(const std::string& file) const;

    HeadlessRuntime& runtime_;
    Stage& stage_;
    Options options_;
};

}  // namespace Orvane
