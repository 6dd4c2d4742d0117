/*
 * Builds a test scene for the digit recogniser: a writing pad whose NumberBox2 is wired to text
 * fields for its results and to buttons that tune it. Build makes the pad first, because the
 * readouts and the controls both work on the box it returns: the readouts store their Text
 * components in the box's fields, the controls call its setters from click handlers. Those
 * handlers hold references to the box and to labels on the same canvas, so these nodes have to
 * live as long as the buttons.
 */
#include "app/BenchScene.h"

#include "app/BoxTemplates.h"
#include "app/Theme.h"
#include "app/Widgets.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Stage.h"
#include "platform/Text.h"
#include "recognition/NumberBox2.h"

#include <cstdio>
#include <functional>
#include <memory>
#include <string>

namespace Orvane {
namespace {

constexpr float PAD_SIZE = 440.0f;
constexpr float LIST_SIZE = 17.0f;

// Both anchors are set to one point, so sizeDelta is the node's full size and not a difference
// from its parent's. With anchor and pivot at {0, 1}, as the helpers below pass them, the position
// is the offset between the two top left corners, and y is negative going down.
Node& Place(Node& node, Vector2 anchor, Vector2 position, Vector2 size, Vector2 pivot = {0.5f, 0.5f}) {
    node.anchorMin = node.anchorMax = anchor;
    node.pivot = pivot;
    node.anchoredPosition = position;
    node.sizeDelta = size;
    return node;
}

Text& TextAt(Node& parent, std::string name, Vector2 position, Vector2 size, float fontSize, Color color,
             bool bold = false, TextAlign alignment = TextAlign::Left) {
    Node& node = Widgets::Label(parent, std::move(name), "", fontSize, color, bold, alignment);
    Place(node, {0.0f, 1.0f}, position, size, {0.0f, 1.0f});
    return *node.GetComponent<Text>();
}

// A flat rounded panel with a quiet border.
Node& Panel(Node& parent, std::string name, Vector2 position, Vector2 size, Color fill) {
    Node& border = Place(parent.CreateChild(name + "Border"), {0.0f, 1.0f}, position, size, {0.0f, 1.0f});
    Image& edge = border.AddComponent<Image>();
    edge.color = Theme::BORDER;
    edge.cornerRadius = Theme::PANEL_RADIUS;
    edge.raycastTarget = false;
    // The face stretches over the border node and is then made smaller by BOX_BORDER on each side,
    // which leaves the edge colour visible as a line. Its corner radius shrinks by the same
    // amount, so both curves share a centre. Children go on the face, so their positions count
    // from inside the border.
    Node& face = Widgets::Stretch(border.CreateChild(std::move(name)));
    face.sizeDelta = {-2.0f * Theme::BOX_BORDER, -2.0f * Theme::BOX_BORDER};
    Image& fillImage = face.AddComponent<Image>();
    fillImage.color = fill;
    fillImage.cornerRadius = Theme::PANEL_RADIUS - Theme::BOX_BORDER;
    return face;
}

Node& SmallButton(Node& parent, std::string name, std::string label, Vector2 position, float width, Color face,
                  Color ink, std::function<void()> onClick) {
    Node& button = Widgets::PillButton(parent, std::move(name), std::move(label), face, ink);
    // PillButton returns the inner part that carries the Button; its parent is the whole button,
    // so that is the node to place.
    Place(*button.Parent(), {0.0f, 1.0f}, position, {width, Theme::TOUCH_MIN + 8.0f}, {0.0f, 1.0f});
    button.FindDescendant("Label")->GetComponent<Text>()->fontSize = Theme::CAPTION_SIZE;
    button.GetComponent<Button>()->onClick = std::move(onClick);
    return button;
}

// The format needs exactly one floating point conversion, since a double is passed. Text past 31
// characters is cut.
std::string Format(const char* format, double value) {
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// One tuning value: its name and value, and a minus and a plus button.
struct Stepper {
    const char* title;
    const char* format;
    double step;
    std::function<double()> get;
    std::function<void(double)> set;
};

// Both handlers keep their own copy of the stepper, because AddControls passes elements of a local
// array that is gone by the time a button is clicked.
void AddStepper(Node& parent, const Stepper& stepper, Vector2 position) {
    Text& value = TextAt(parent, std::string(stepper.title) + "Value", position + Vector2{0.0f, -6.0f},
                         {200.0f, 44.0f}, Theme::CAPTION_SIZE, Theme::INK, true);
    auto show = [&value, stepper] { value.text = std::string(stepper.title) + "  " + Format(stepper.format, stepper.get()); };
    show();
    // Makes the click handler for one signed step. It calls show after set, and show reads the
    // value back through get, so the label gives what the box holds, not what was asked for.
    auto change = [stepper, show](double by) {
        return [stepper, show, by] {
            stepper.set(stepper.get() + by);
            show();
        };
    };
    // The value takes the first 200, the minus button 200 to 264 and the plus button 272 to 336,
    // which leaves 24 before the buttons AddControls puts at 360.
    SmallButton(parent, std::string(stepper.title) + "Less", "-", position + Vector2{200.0f, 0.0f}, 64.0f,
                Theme::PRIMARY, Theme::ON_PRIMARY, change(-stepper.step));
    SmallButton(parent, std::string(stepper.title) + "More", "+", position + Vector2{272.0f, 0.0f}, 64.0f,
                Theme::PRIMARY, Theme::ON_PRIMARY, change(stepper.step));
}

NumberBox2& AddWritingPad(Node& canvas, const BoxTemplates& templates) {
    Node& pad = Panel(canvas, "WritingPad", {Theme::MARGIN, -132.0f}, {PAD_SIZE, PAD_SIZE}, Theme::SURFACE);
    templates.AddLinePooler(canvas);
    NumberBox2& box = pad.AddComponent<NumberBox2>();
    TextAt(canvas, "Hint", {Theme::MARGIN, -88.0f}, {PAD_SIZE, 36.0f}, Theme::CAPTION_SIZE, Theme::INK_SOFT).text =
        "Write one digit in the box";
    return box;
}

void AddReadouts(Node& canvas, NumberBox2& box) {
    const float left = Theme::MARGIN * 2.0f + PAD_SIZE;
    Node& card = Panel(canvas, "ResultCard", {left, -132.0f}, {240.0f, 200.0f}, Theme::SURFACE);
    TextAt(card, "ReadsAs", {20.0f, -12.0f}, {200.0f, 32.0f}, Theme::CAPTION_SIZE, Theme::INK_SOFT).text = "Reads as";
    box.numberText = TextAt(card, "Digit", {0.0f, -40.0f}, {234.0f, 150.0f}, 120.0f, Theme::PRIMARY, true,
                            TextAlign::Center);
    box.numberText->GetNode().SetActive(false);

    Text& firstTitle = TextAt(canvas, "FirstPassTitle", {left + 264.0f, -132.0f}, {260.0f, 32.0f},
                              Theme::CAPTION_SIZE, Theme::INK_SOFT);
    firstTitle.text = "Best unshifted";
    box.numberText2 = TextAt(canvas, "FirstPassDigit", {left + 264.0f, -164.0f}, {100.0f, 80.0f}, Theme::DIGIT_SIZE,
                             Theme::INK, true);
    box.time1Text = TextAt(canvas, "Time1", {left + 264.0f, -252.0f}, {300.0f, 32.0f}, Theme::CAPTION_SIZE,
                           Theme::INK_SOFT);
    box.time2Text = TextAt(canvas, "Time2", {left + 264.0f, -290.0f}, {300.0f, 32.0f}, Theme::CAPTION_SIZE,
                           Theme::INK_SOFT);

    const char* titles[] = {"First pass", "Second pass"};
    // Runs in the same order as titles: the first panel's text goes to resultText, the second's to
    // resultText2. The panels are 334 wide and start 350 apart, a gap of 16.
    Ref<Text>* lists[] = {&box.resultText, &box.resultText2};
    for (int i = 0; i < 2; ++i) {
        const Vector2 at{left + i * 350.0f, -352.0f};
        Node& panel = Panel(canvas, std::string("List") + std::to_string(i + 1), at, {334.0f, 420.0f},
                            Theme::BACKGROUND_ALT.WithAlpha(0.45f));
        TextAt(panel, "Title", {16.0f, -10.0f}, {300.0f, 30.0f}, Theme::CAPTION_SIZE, Theme::INK, true).text =
            titles[i];
        Text& list = TextAt(panel, "Lines", {16.0f, -46.0f}, {300.0f, 364.0f}, LIST_SIZE, Theme::INK);
        list.verticalAlignment = Text::VerticalAlign::Top;
        list.lineSpacing = 1.15f;
        *lists[i] = list;
    }
}

void AddControls(Node& canvas, NumberBox2& box) {
    const float top = -600.0f;
    // Candidates is rounded by adding 0.5 before the cut to int, and kept at 1 or more: from 1,
    // the minus button asks for 0, 0.5 is cut to 0, and SetValue3 gets 1.
    const Stepper steppers[] = {
        {"Pair weight", "%.2f", 0.05, [&box] { return box.value1; }, [&box](double v) { box.SetValue1(static_cast<float>(v)); }},
        {"Count penalty", "%.1f", 1.0, [&box] { return box.value2; }, [&box](double v) { box.SetValue2(static_cast<float>(v)); }},
        {"Candidates", "%.0f", 1.0, [&box] { return box.value3; },
         [&box](double v) { box.SetValue3(std::max(1, static_cast<int>(v + 0.5))); }},
    };
    for (int i = 0; i < 3; ++i) AddStepper(canvas, steppers[i], {Theme::MARGIN, top - i * 64.0f});

    // Made without a handler, because the handler needs the label, which exists only once the
    // button does.
    Node& refine = SmallButton(canvas, "RefineGroup", "Merge groups: off", {Theme::MARGIN + 360.0f, top}, 260.0f,
                               Theme::PRIMARY, Theme::ON_PRIMARY, nullptr);
    Text& refineLabel = *refine.FindDescendant("Label")->GetComponent<Text>();
    refine.GetComponent<Button>()->onClick = [&box, &refineLabel] {
        box.SetRefineGroup(!box.RefineGroup());
        refineLabel.text = box.RefineGroup() ? "Merge groups: on" : "Merge groups: off";
    };
    SmallButton(canvas, "Recheck", "Recheck", {Theme::MARGIN + 360.0f, top - 64.0f}, 260.0f, Theme::ACCENT,
                Theme::INK, [&box] { box.Recheck(); });
    SmallButton(canvas, "Preset", "Preset drawing", {Theme::MARGIN + 360.0f, top - 128.0f}, 260.0f, Theme::PRIMARY,
                Theme::ON_PRIMARY, [&box] { box.ShowResultOfPreset(); });
}

}  // namespace

void BenchScene::Build(Node& sceneRoot, const BoxTemplates& templates) {
    Node& canvas = Widgets::ScreenCanvas(sceneRoot, "Canvas");
    Widgets::Backdrop(canvas, Theme::BACKGROUND);
    TextAt(canvas, "Title", {Theme::MARGIN, -24.0f}, {700.0f, 64.0f}, Theme::HEADING_SIZE, Theme::INK, true).text =
        "Recogniser bench";
    NumberBox2& box = AddWritingPad(canvas, templates);
    AddReadouts(canvas, box);
    AddControls(canvas, box);
}

// The templates are made once, at registration, and each build of the scene reuses them. The
// number from AddScene is passed on so that RegisterScenes can check it against SceneIndex::Bench.
int AddBenchScene(Stage& stage) {
    stage.clearColor = Theme::BACKGROUND;
    // The scene builder keeps the templates alive for every copy of the scene.
    auto templates = std::make_shared<const BoxTemplates>();
    return stage.AddScene([templates](Node& root) { BenchScene::Build(root, *templates); });
}

}  // namespace Orvane
