// Renders the answer boxes in each of their looks (empty, while drawing, a
// recognised digit, marked wrong) and the scratch pad, at phone and tablet
// sizes, with real handwriting drawn in by pointer events:
//   box_gallery OUTPUT_DIR [UNIPEN_FILE]
#include "app/Theme.h"
#include "app/Widgets.h"
#include "app/lesson/BoxTemplates.h"
#include "automation/AutomationRunner.h"
#include "layouts/WriteBox.h"
#include "platform/core/CommandLine.h"
#include "platform/headless/HeadlessRuntime.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/Stage.h"
#include "platform/services/FileResourceReader.h"
#include "platform/services/ScopedServices.h"
#include "platform/widgets/Image.h"
#include "recognition/offline/LiveProtocol.h"
#include "recognition/offline/UnipenReader.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace Orvane;

constexpr int WRITER = 25;  // one writer of the training file, drawn through the live protocol
constexpr const char* DEFAULT_UNIPEN = ORVANE_SHARED_DATA_DIR "/pendigits-train.unipen";

const CommandLine::Grammar GRAMMAR{
    .program = "box_gallery",
    .usage =
        "usage: box_gallery OUTPUT_DIR [UNIPEN_FILE]\n"
        "  UNIPEN_FILE: the handwriting to draw with (default: the shared training file)\n",
    .minPositional = 1,
    .maxPositional = 2,
};

struct Screen {
    const char* name;
    Vector2 size;
    float pixelRatio;
};

// A card of four answer boxes and a scratch pad, like a lesson's answer row.
void BuildGallery(Node& root, const BoxTemplates& templates) {
    Node& canvas = Widgets::ScreenCanvas(root, "Canvas");
    Widgets::Backdrop(canvas, Theme::BACKGROUND);
    templates.AddLinePooler(canvas);
    const char* names[] = {"Empty", "Drawing", "Recognised", "Wrong"};
    for (int i = 0; i < 4; ++i) {
        Node& box = Instantiate(templates.WriteBoxTemplate(), canvas);
        box.name = names[i];
        box.anchoredPosition = {(i - 1.5f) * (Theme::BOX_WIDTH + Theme::SPACING), 140.0f};
        box.GetComponent<WriteBox>()->EnableDrawing(true);
    }
    Node& pad = Instantiate(templates.DrawBoxTemplate(), canvas);
    pad.anchoredPosition = {0.0f, -150.0f};
    pad.sizeDelta = {360.0f, 240.0f};
}

// The digit's screen strokes inside `box` (y up), as canvas positions (y down).
std::vector<std::vector<Vector2>> CanvasStrokes(const UnipenReader::Digit& digit, Rect box,
                                                float canvasHeight) {
    std::vector<std::vector<Vector2>> strokes;
    const float size = box.height * 0.7f;
    for (const TimedStroke& stroke : LiveProtocol::ToScreen(digit.strokes, size)) {
        auto& out = strokes.emplace_back();
        for (const TimedPoint& p : stroke) {
            const Vector2 at =
                p.position + Vector2{box.x + box.width * 0.5f - size * 0.4f, box.y + box.height * 0.15f};
            out.push_back({at.x, canvasHeight - at.y});
        }
    }
    return strokes;
}

class Gallery {
public:
    Gallery(const Screen& screen, const std::filesystem::path& resources)
        : reader_(resources),
          services_({.resources = &reader_}),
          runtime_({screen.size, screen.pixelRatio, resources}) {
        stage_.AddScene([this](Node& root) { BuildGallery(root, templates_); });
        stage_.LoadScene(0);
        runtime_.Attach(stage_);
        runtime_.RunFrames(2);
    }

    // Draws `digit` into the named box; with `lift` false the finger stays down half way.
    void Write(const char* boxName, const UnipenReader::Digit& digit, bool lift) {
        AutomationRunner runner(runtime_, stage_, {});
        const Rect rect = runner.CanvasRect(*stage_.Find(boxName));
        // Canvas rectangles are y down; the strokes are y up inside the box.
        const Rect yUp{rect.x, runtime_.Size().y - rect.y - rect.height, rect.width, rect.height};
        auto strokes = CanvasStrokes(digit, yUp, runtime_.Size().y);
        for (size_t s = 0; s < strokes.size(); ++s) {
            const size_t count = lift || s + 1 < strokes.size() ? strokes[s].size() : strokes[s].size() / 2;
            for (size_t i = 0; i < count; ++i) {
                runtime_.Pointer(
                    {i == 0 ? PointerEvent::Type::Press : PointerEvent::Type::Move, 0, strokes[s][i]});
                runtime_.RunFrame();
            }
            if (count == strokes[s].size()) {
                runtime_.Pointer({PointerEvent::Type::Release, 0, strokes[s].back()});
                runtime_.RunFrames(6);
            }
        }
    }
    void Scribble() {
        AutomationRunner runner(runtime_, stage_, {});
        const Rect pad = runner.CanvasRect(*stage_.Find("DrawBox"));
        // A zigzag across the pad, as a child works out a carry.
        const float step = (pad.width - 0.2f * pad.width) / 30.0f;
        auto at = [&](int i) {
            const float up = static_cast<float>(i % 6 < 3 ? i % 3 : 3 - i % 3) / 3.0f;
            return Vector2{pad.x + 0.1f * pad.width + step * i, pad.y + pad.height * (0.25f + 0.2f * up)};
        };
        runtime_.Pointer({PointerEvent::Type::Press, 0, at(0)});
        for (int i = 1; i <= 30; ++i) {
            runtime_.RunFrame();
            runtime_.Pointer({PointerEvent::Type::Move, 0, at(i)});
        }
        runtime_.Pointer({PointerEvent::Type::Release, 0, at(30)});
        runtime_.RunFrame();
    }
    WriteBox& Box(const char* name) { return *stage_.Find(name)->GetComponent<WriteBox>(); }
    void Save(const std::filesystem::path& file) {
        runtime_.RunFrames(30);  // colours and scale settle
        runtime_.SavePng(file);
    }

private:
    FileResourceReader reader_;
    ScopedServices services_;
    BoxTemplates templates_;
    HeadlessRuntime runtime_;
    Stage stage_;
};

}  // namespace

int main(int argc, char** argv) {
    const CommandLine line(GRAMMAR, argc, argv);
    if (auto status = line.EarlyExit()) return *status;
    const auto& given = line.Positional();
    std::string error;
    auto digits = UnipenReader::Load(given.size() == 2 ? given[1] : DEFAULT_UNIPEN, error);
    if (!digits) {
        std::fprintf(stderr, "box_gallery: %s\n", error.c_str());
        return 1;
    }
    // Per digit the writer's first sample, and the first of one stroke (the
    // box stays raised while a single stroke is drawn).
    std::vector<UnipenReader::Digit> picked(10), single(10);
    for (const UnipenReader::Digit& digit : *digits) {
        if (digit.writer != WRITER) continue;
        if (picked[digit.label].strokes.empty()) picked[digit.label] = digit;
        if (single[digit.label].strokes.empty() && digit.strokes.size() == 1) single[digit.label] = digit;
    }
    const std::filesystem::path output = given[0];
    std::filesystem::create_directories(output);
    const Screen screens[] = {{"phone", {390.0f, 844.0f}, 3.0f}, {"tablet", {1280.0f, 800.0f}, 2.0f}};
    for (const Screen& screen : screens) {
        Gallery gallery(screen, ORVANE_RESOURCE_DIR);
        gallery.Write("Drawing", single[2], false);
        gallery.Save(output / (std::string("boxes_drawing_") + screen.name + ".png"));
        Gallery done(screen, ORVANE_RESOURCE_DIR);
        done.Write("Recognised", picked[4], true);
        done.Write("Wrong", picked[3], true);
        done.Box("Wrong").UpdateAnswer(8);
        done.Scribble();
        done.Save(output / (std::string("boxes_") + screen.name + ".png"));
        std::printf("%s: recognised %d, wrong box read %d\n", screen.name,
                    done.Box("Recognised").recognizeNumber, done.Box("Wrong").recognizeNumber);
    }
    return 0;
}
