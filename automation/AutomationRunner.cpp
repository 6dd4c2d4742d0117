/*
 * Carries out the steps of a checked script one after another on a runtime without a window. Run
 * hands each step to RunStep, which turns it into pointer or key events, frames to run, a picture
 * or a JSON dump. Steps that touch a node go through ReachNode, which may scroll, and then through
 * CanvasRect to get pixels; dumps use FindNode and leave the view as it is. Files are written only
 * to paths that Output has resolved. Failures travel back as Result errors, and Run adds the
 * number and kind of the step.
 */
#include "automation/AutomationRunner.h"

#include "platform/headless/HeadlessRuntime.h"
#include "platform/scene/Component.h"
#include "platform/scene/Node.h"
#include "platform/scene/NodeState.h"
#include "platform/scene/Stage.h"
#include "platform/services/SilentAudioDevice.h"
#include "platform/widgets/ScrollView.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iostream>
#include <limits>
#include <memory>

namespace Orvane {
namespace {

using Json = nlohmann::json;
constexpr float STROKE_MARGIN = 0.15f;  // of the node's size, on each side

const char* ActionName(AudioRecord::Action action) {
    switch (action) {
        case AudioRecord::Action::Play: return "play";
        case AudioRecord::Action::Stop: return "stop";
        case AudioRecord::Action::OneShot: return "oneShot";
    }
    // The switch names its cases and has no default, so a compiler can point out an action added
    // later; this line serves a value outside the enum.
    return "";
}

}  // namespace

// The runtime and the stage are kept by reference, so both must outlive the runner.
AutomationRunner::AutomationRunner(HeadlessRuntime& runtime, Stage& stage, Options options)
    : runtime_(runtime), stage_(stage), options_(std::move(options)) {}

// Works in two passes, first finding the box around all samples, then scaling each sample about
// the middle of that box. With 15% off each side, a 200 x 200 target leaves 140 x 140. A 100 x 50
// drawing gets the smaller of 1.4 and 2.8, so it becomes 140 x 70 around the target's centre.
AutomationRunner::Strokes AutomationRunner::FitInto(Strokes strokes, Rect target) {
    // Starting from the opposite extremes lets the first sample set both corners. Without samples
    // they keep these values, which then move nothing.
    Vector2 low{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vector2 high{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
    for (const auto& stroke : strokes)
        for (const auto& sample : stroke) {
            low = {std::min(low.x, sample.position.x), std::min(low.y, sample.position.y)};
            high = {std::max(high.x, sample.position.x), std::max(high.y, sample.position.y)};
        }
    // At least one pixel in each direction, so a dot or a straight line does not divide by zero. A
    // lone dot has no distance to the middle and lands on the centre whatever the scale.
    const Vector2 extent{std::max(high.x - low.x, 1.0f), std::max(high.y - low.y, 1.0f)};
    const float scale = std::min(target.width * (1.0f - 2.0f * STROKE_MARGIN) / extent.x,
                                 target.height * (1.0f - 2.0f * STROKE_MARGIN) / extent.y);
    const Vector2 centre = target.Center();
    const Vector2 middle = (low + high) * 0.5f;
    for (auto& stroke : strokes)
        for (auto& sample : stroke) sample.position = centre + (sample.position - middle) * scale;
    return strokes;
}

// The effects of steps before a failed one remain on the stage; nothing is rolled back.
Result<int> AutomationRunner::Run(const AutomationScript& script) {
    for (const Step& step : script.Steps()) {
        Result<bool> done = RunStep(step, script.BaseDir());
        if (!done)
            return Error{"step " + std::to_string(step.number) + " (" + step.kind +
                         "): " + done.ErrorMessage()};
    }
    return static_cast<int>(script.Steps().size());
}

// Fields are read here without checking that they exist or have the right type, because the
// script's parser has refused any step where they do not.
Result<bool> AutomationRunner::RunStep(const Step& step, const std::filesystem::path& baseDir) {
    const Json& f = step.fields;
    if (step.kind == "press" || step.kind == "move" || step.kind == "release" || step.kind == "tap") {
        Result<Vector2> at = Place(step, "at", "node");
        if (!at) return Error{at.ErrorMessage()};
        // A tap is a press and a release at one place, each followed by its own frame, so it takes
        // two frames.
        if (step.kind == "tap" || step.kind == "press") SendPointer(PointerEvent::Type::Press, *at);
        if (step.kind == "move") SendPointer(PointerEvent::Type::Move, *at);
        if (step.kind == "tap" || step.kind == "release") SendPointer(PointerEvent::Type::Release, *at);
        return true;
    }
    if (step.kind == "drag") return Drag(step);
    if (step.kind == "stroke") return Stroke(step, baseDir);
    if (step.kind == "key") return Key(step);
    if (step.kind == "wait") {
        if (f.contains("frames"))
            runtime_.RunFrames(f["frames"].get<int>());
        else
            runtime_.RunSeconds(f["seconds"].get<float>());
        return true;
    }
    if (step.kind == "screenshot") {
        const Result<std::filesystem::path> file = Output(f["file"]);
        if (!file) return Error{file.ErrorMessage()};
        // The path is settled first, so a refused name costs no drawing. The surface is then
        // redrawn to show the state the earlier steps left.
        runtime_.Draw();
        if (!runtime_.SavePng(*file)) return Error{file->string() + ": cannot write the screenshot"};
        return true;
    }
    // Dump is the only kind left at this point. A new kind needs its own branch above, or it would
    // be run as a dump.
    return Dump(step);
}

// Given coordinates are used as they are. Otherwise the centre of the named node is taken,
// measured after ReachNode because scrolling moves the node.
Result<Vector2> AutomationRunner::Place(const Step& step, const char* at, const char* node) const {
    const Json& f = step.fields;
    if (f.contains(at)) return Vector2{f[at][0].get<float>(), f[at][1].get<float>()};
    Result<Node*> found = ReachNode(f[node].get<std::string>());
    if (!found) return Error{found.ErrorMessage()};
    return CanvasRect(**found).Center();
}

Result<Node*> AutomationRunner::FindNode(std::string_view name) const {
    // A name with a slash is looked up as a path from the scene root, a plain name through the
    // stage.
    Node* node = name.find('/') != std::string_view::npos ? stage_.SceneRoot().Find(name) : stage_.Find(name);
    if (!node) return Error{"no node named \"" + std::string(name) + "\""};
    return node;
}

Result<Node*> AutomationRunner::ReachNode(std::string_view name) const {
    Result<Node*> node = FindNode(name);
    if (!node) return node;
    // The search starts at the parent, so a node that is itself a scroll view is not asked to
    // scroll itself into sight.
    if (Node* parent = (*node)->Parent())
        if (auto* scroll = parent->GetComponentInParent<ScrollView>()) scroll->ScrollIntoView(**node);
    return node;
}

void AutomationRunner::SendPointer(PointerEvent::Type type, Vector2 position) {
    runtime_.Pointer({type, 0, position});
    runtime_.RunFrame();
}

// Both ends are resolved before the press, so a missing node fails the step without leaving a
// finger down.
Result<bool> AutomationRunner::Drag(const Step& step) {
    Result<Vector2> from = Place(step, "from", "fromNode");
    if (!from) return Error{from.ErrorMessage()};
    Result<Vector2> to = Place(step, "to", "toNode");
    if (!to) return Error{to.ErrorMessage()};
    const float seconds = step.fields.value("seconds", 0.25f);
    // The default of 0.25 s at 1/60 s a frame gives 15 moves. The minimum of one means that a drag
    // of 0 seconds still moves to its end.
    const int frames = std::max(1, static_cast<int>(std::lround(seconds / HeadlessRuntime::FRAME_SECONDS)));
    SendPointer(PointerEvent::Type::Press, *from);
    // Counting from 1 to frames puts the first of 15 moves a fifteenth of the way along and the
    // last one at the end point, where the release follows.
    for (int i = 1; i <= frames; ++i)
        SendPointer(PointerEvent::Type::Move, *from + (*to - *from) * (static_cast<float>(i) / frames));
    SendPointer(PointerEvent::Type::Release, *to);
    return true;
}

Result<bool> AutomationRunner::Stroke(const Step& step, const std::filesystem::path& baseDir) {
    if (!options_.loadStrokes) return Error{"this runner reads no stroke files"};
    const std::filesystem::path file = baseDir / step.fields["file"].get<std::string>();
    Result<Strokes> loaded = options_.loadStrokes(file);
    if (!loaded) return Error{loaded.ErrorMessage()};
    Strokes strokes = *loaded;
    for (auto& stroke : strokes)  // recorded y up; the canvas counts y down
        for (auto& sample : stroke) sample.position.y = runtime_.Size().y - sample.position.y;
    if (step.fields.contains("node")) {
        Result<Node*> node = ReachNode(step.fields["node"].get<std::string>());
        if (!node) return Error{node.ErrorMessage()};
        // The samples were turned to y down above because the node's rectangle is in canvas pixels
        // and FitInto does not flip anything.
        strokes = FitInto(std::move(strokes), CanvasRect(**node));
    }
    // Every sample is sent before the first frame that reaches its time.
    const float rate = step.fields.value("rate", 1.0f);
    struct Timed {
        float t;
        PointerEvent event;
    };
    // All strokes go into one list. A stroke of three samples gives four events: a press, two
    // moves and a release that repeats the last position and time.
    std::vector<Timed> events;
    for (const auto& stroke : strokes) {
        for (std::size_t i = 0; i < stroke.size(); ++i) {
            auto type = i == 0 ? PointerEvent::Type::Press : PointerEvent::Type::Move;
            events.push_back({stroke[i].t / rate, {type, 0, stroke[i].position}});
        }
        if (!stroke.empty())
            events.push_back(
                {stroke.back().t / rate, {PointerEvent::Type::Release, 0, stroke.back().position}});
    }
    // A drawing without samples succeeds without running a frame, and front() below needs at least
    // one event.
    if (events.empty()) return true;
    const float start = events.front().t;
    // Everything is checked before the first event is sent, so a refused replay never stops
    // halfway with the finger down. The limits apply to positions after fitting and to times after
    // the rate, which also bounds the number of frames below.
    for (const Timed& timed : events) {
        const bool onCanvas = std::fabs(timed.event.position.x) <= AutomationScript::MAX_POSITION &&
                              std::fabs(timed.event.position.y) <= AutomationScript::MAX_POSITION;
        // The comparison is negated so that a time that is not a number is refused too; it would
        // pass a plain test for being too large.
        if (!onCanvas || !(std::fabs(timed.t - start) <= AutomationScript::MAX_SECONDS))
            return Error{file.string() + ": a sample lies beyond " +
                         std::to_string(static_cast<int>(AutomationScript::MAX_POSITION)) + " pixels or " +
                         std::to_string(static_cast<int>(AutomationScript::MAX_SECONDS)) + " s of replay"};
    }
    double elapsed = 0.0;
    // Each turn sends what is due and runs one frame. With samples at 0, 0.01 and 0.02 s, the
    // first goes out before frame one, the second before frame two (0.0167 s) and the third before
    // frame three (0.0333 s). The small allowance absorbs rounding in the summed time.
    for (std::size_t next = 0; next < events.size(); elapsed += HeadlessRuntime::FRAME_SECONDS) {
        while (next < events.size() && events[next].t - start <= elapsed + 1e-6)
            runtime_.Pointer(events[next++].event);
        runtime_.RunFrame();
    }
    return true;
}

// The key is held for one frame and released before a second, so the app sees both changes
// separately.
Result<bool> AutomationRunner::Key(const Step& step) {
    const std::string key = step.fields["key"];
    if (key != "back" && key != "other") return Error{"unknown key \"" + key + "\" (back or other)"};
    const auto which = key == "back" ? KeyEvent::Key::Back : KeyEvent::Key::Other;
    runtime_.Key({which, true});
    runtime_.RunFrame();
    runtime_.Key({which, false});
    runtime_.RunFrame();
    return true;
}

Result<bool> AutomationRunner::Dump(const Step& step) {
    Json state;
    if (step.fields.contains("node")) {
        Result<Node*> node = FindNode(step.fields["node"].get<std::string>());
        if (!node) return Error{node.ErrorMessage()};
        state = Describe(**node, step.fields.value("children", false));
    } else {
        // The two lists are created as empty arrays so that they appear as [] when nothing was
        // recorded, not as null.
        state = {{"frame", runtime_.FrameCount()},
                 {"seconds", runtime_.Seconds()},
                 {"scene", stage_.CurrentSceneIndex()},
                 {"audio", Json::array()},
                 {"speech", Json::array()}};
        for (const AudioRecord& r : runtime_.Audio().Records())
            state["audio"].push_back({{"channel", r.channel},
                                      {"action", ActionName(r.action)},
                                      {"clip", r.clip},
                                      {"loop", r.loop},
                                      {"volume", r.volume},
                                      {"muted", r.muted}});
        for (const SpeechRecord& r : runtime_.Voice().Records())
            state["speech"].push_back(
                r.action == SpeechRecord::Action::Stop
                    ? Json{{"action", "stop"}}
                    : Json{{"action", "speak"}, {"text", r.text}, {"language", r.language}});
    }
    if (!step.fields.contains("file")) {
        (options_.console ? *options_.console : std::cout) << state.dump(2) << '\n';
        return true;
    }
    const Result<std::filesystem::path> file = Output(step.fields["file"]);
    if (!file) return Error{file.ErrorMessage()};
    std::ofstream out(*file);
    out << state.dump(2) << '\n';
    if (!out) return Error{file->string() + ": cannot write the dump"};
    return true;
}

// The surface height is read at each call, so the rectangle follows the runtime's current size.
Rect AutomationRunner::CanvasRect(const Node& node) const {
    return NodeState::CanvasRect(node, runtime_.Size().y);
}

Json AutomationRunner::Describe(const Node& node, bool withChildren) const {
    return NodeState::Describe(node, runtime_.Size().y, withChildren);
}

// Links are resolved before anything is made or written: a link inside the
// folder (to a folder or a file) must not carry a write outside it.
Result<std::filesystem::path> AutomationRunner::Output(const std::string& file) const {
    namespace fs = std::filesystem;
    std::error_code error;
    // The folder is made first because canonical fails on a path that does not exist. A failure to
    // make it shows up in the check after that call.
    fs::create_directories(options_.outputDir, error);
    const fs::path root = fs::canonical(options_.outputDir, error);
    if (error) return Error{options_.outputDir.string() + ": " + error.message()};
    // Compares whole path parts, not text. Under /out, /out/a gives "a" and passes, while /out2/a
    // gives "../out2/a" and is refused.
    const auto inside = [&root](const fs::path& path) {
        const fs::path relative = path.lexically_relative(root);
        return !relative.empty() && *relative.begin() != "..";
    };
    const auto outside = [&](const fs::path& path) {
        return Error{file + ": leads to " + path.string() + ", outside the output folder " + root.string()};
    };
    const fs::path wanted = root / file;
    // Resolves links in the part of the path that already exists, before any folder is made, so
    // that no folder is created on the far side of a link.
    const fs::path before = fs::weakly_canonical(wanted.parent_path(), error);
    if (error || !inside(before)) return outside(before);
    fs::create_directories(wanted.parent_path(), error);
    // Now that the folder exists it can be resolved completely, and it is checked again in that
    // form.
    const fs::path folder = fs::canonical(wanted.parent_path(), error);
    if (error) return Error{file + ": " + error.message()};
    if (!inside(folder)) return outside(folder);
    const fs::path path = folder / wanted.filename();
    // A name too long for the file system is refused here, not thrown.
    const fs::file_status status = fs::symlink_status(path, error);
    // A file that does not exist yet is the normal case and no error.
    if (error && error != std::errc::no_such_file_or_directory) return Error{file + ": " + error.message()};
    if (!fs::is_symlink(status)) return path;
    // For a link, the resolved target is returned, so the write goes to the place that was
    // checked.
    const fs::path target = fs::canonical(path, error);  // fails for a link to nothing
    if (error || !inside(target)) return outside(fs::read_symlink(path, error));
    return target;
}

}  // namespace Orvane
