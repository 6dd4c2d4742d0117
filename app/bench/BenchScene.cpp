/*
 * Registers the bench scene and builds it: a writing box with tuning values, readouts and ranked
 * lists as the first mode, and the modes from BenchGames beside it. Build measures the canvas
 * once, chooses a wide or narrow arrangement, and creates the NumberBox2 first, because the other
 * columns hand it their texts and call it from their buttons. Results therefore reach the screen
 * through the text references stored in the box. The tabs come last, since they need the finished
 * list of modes.
 */
#include "app/bench/BenchScene.h"

#include "app/Theme.h"
#include "app/Widgets.h"
#include "app/bench/BenchGames.h"
#include "app/lesson/BoxTemplates.h"
#include "platform/core/Log.h"
#include "platform/scene/CanvasScaler.h"
#include "platform/scene/RectMask.h"
#include "platform/scene/Stage.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/Text.h"
#include "recognition/bench/ListView.h"
#include "recognition/bench/NumberBox2.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Orvane {
namespace {

// Below the caption size. Label takes the smaller of the two as its minimum, so this text is kept
// at 15.
constexpr float LIST_SIZE = 15.0f;

// Starts empty and returns the text component, so callers either assign the words at once or store
// the reference for later results. The position is that of the box's top-left corner.
Text& TextAt(Node& parent, std::string name, Vector2 position, Vector2 size, float fontSize, Color color,
             bool bold = false, TextAlign alignment = TextAlign::Left) {
    Node& node = Widgets::Label(parent, std::move(name), "", fontSize, color, bold, alignment);
    Widgets::Place(node, Widgets::TOP_LEFT, position, size);
    return *node.GetComponent<Text>();
}

std::string Format(const char* format, double value) {
    char text[32];
    // The format must consume exactly one double. A result longer than 31 characters is cut off,
    // still terminated.
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// One tuning value: its name and value, and a minus and a plus button.
struct Stepper {
    // Also the start of the names of the value and button nodes, so titles must differ within a
    // column.
    const char* title;
    const char* format;
    double step;
    std::function<double()> get;
    // May adjust what it is given; the label is refreshed from get afterwards, so it shows the
    // value that was kept.
    std::function<void(double)> set;
};

// The column's measures: side by side with the other columns on a wide
// canvas; on a narrow one (a phone) a smaller pad and each stepper's buttons
// under its value, so the pad and the readouts still fit beside each other.
struct PadLayout {
    float padWidth;
    Vector2 buttonsAt;  // of a stepper, from its value
    float rowHeight;    // from one stepper to the next
};

constexpr float STEP_BUTTON = Theme::TOUCH_MIN;
// 72 + 8 + 8 = 88 units: the 80 a SmallButton is high and a gap of 8.
constexpr float BUTTON_ROW = Theme::TOUCH_MIN + 8.0f + Theme::SPACING / 2.0f;
constexpr PadLayout WIDE_PAD{360.0f, {200.0f, 0.0f}, BUTTON_ROW};
// With the margin, the gap and the middle column this takes 32 + 260 + 16 + 245 = 553 units,
// inside the 560 a canvas has at least. The buttons sit 48 below the value, so a row grows from 88
// to 136.
constexpr PadLayout NARROW_PAD{260.0f, {0.0f, -48.0f}, BUTTON_ROW + 48.0f};

void AddStepper(Node& parent, const Stepper& stepper, Vector2 position, const PadLayout& layout) {
    Text& value = TextAt(parent, std::string(stepper.title) + "Value", position + Vector2{0.0f, -6.0f},
                         {200.0f, 44.0f}, Theme::CAPTION_SIZE, Theme::INK, true);
    // Copies the stepper, because the array it comes from is gone once AddPadColumn returns, while
    // the buttons go on using it. The text is a component of the tree and is held by reference.
    auto show = [&value, stepper] {
        value.text = std::string(stepper.title) + "  " + Format(stepper.format, stepper.get());
    };
    show();
    // Makes a click handler for a signed step. It reads the current value at the time of the
    // click, so changes made elsewhere are not overwritten by an old number.
    auto change = [stepper, show](double by) {
        return [stepper, show, by] {
            stepper.set(stepper.get() + by);
            show();
        };
    };
    const Vector2 buttons = position + layout.buttonsAt;
    Widgets::SmallButton(parent, std::string(stepper.title) + "Less", "-", buttons, STEP_BUTTON,
                         Theme::PRIMARY, Theme::ON_PRIMARY, change(-stepper.step));
    // In the wide layout the pair starts at 200 and this button at 280, ending at 352, within the
    // pad's 360.
    Widgets::SmallButton(parent, std::string(stepper.title) + "More", "+",
                         buttons + Vector2{STEP_BUTTON + 8.0f, 0.0f}, STEP_BUTTON, Theme::PRIMARY,
                         Theme::ON_PRIMARY, change(stepper.step));
}

// Three columns: the pad with its tuning values, the readouts with the
// actions, the two ranked lists. Side by side when the canvas is wide enough,
// otherwise the lists go below.
constexpr float MIDDLE_WIDTH = 245.0f;
constexpr float LIST_WIDTH = 250.0f;
constexpr float GAP = 16.0f;
constexpr float COLUMNS_TOP = -120.0f;

Node& Column(Node& canvas, std::string name, Vector2 topLeft, Vector2 size) {
    return Widgets::Place(canvas.CreateChild(std::move(name)), Widgets::TOP_LEFT, topLeft, size);
}

NumberBox2& AddPadColumn(Node& column, const BoxTemplates& templates, const PadLayout& layout) {
    Node& pad = Widgets::Panel(column, "WritingPad", {0.0f, 0.0f}, {layout.padWidth, layout.padWidth},
                               Theme::SURFACE);
    templates.AddLinePooler(column);
    NumberBox2& box = pad.AddComponent<NumberBox2>();
    // Candidates is a whole number, so adding 0.5 before the cast rounds it, and it stops at 1: a
    // minus click there gives 0, which is raised to 1 again. The other two pass the stepped value
    // on without a limit of their own.
    const Stepper steppers[] = {
        {"Pair weight", "%.2f", 0.05, [&box] { return box.value1; },
         [&box](double v) { box.SetValue1(static_cast<float>(v)); }},
        {"Count penalty", "%.1f", 1.0, [&box] { return box.value2; },
         [&box](double v) { box.SetValue2(static_cast<float>(v)); }},
        {"Candidates", "%.0f", 1.0, [&box] { return box.value3; },
         [&box](double v) { box.SetValue3(std::max(1, static_cast<int>(v + 0.5))); }},
    };
    // On the wide layout the rows start at -384, -472 and -560; on the narrow one at -284, -420
    // and -556.
    for (int i = 0; i < 3; ++i)
        AddStepper(column, steppers[i], {0.0f, -layout.padWidth - 24.0f - i * layout.rowHeight}, layout);
    return box;
}

void AddMiddleColumn(Node& column, NumberBox2& box) {
    Node& card = Widgets::Panel(column, "ResultCard", {0.0f, 0.0f}, {MIDDLE_WIDTH, 190.0f}, Theme::SURFACE);
    TextAt(card, "ReadsAs", {20.0f, -12.0f}, {200.0f, 32.0f}, Theme::CAPTION_SIZE, Theme::INK_SOFT).text =
        "Reads as";
    // The width is the card's 245 less its border of 3 on both sides, so the digit is centred on
    // the face.
    box.numberText = TextAt(card, "Digit", {0.0f, -36.0f}, {MIDDLE_WIDTH - 6.0f, 144.0f}, 112.0f,
                            Theme::PRIMARY, true, TextAlign::Center);
    // There is no result yet, so the large digit starts hidden. Nothing in this builder shows it
    // again.
    box.numberText->GetNode().SetActive(false);
    TextAt(column, "FirstPassTitle", {4.0f, -206.0f}, {180.0f, 32.0f}, Theme::CAPTION_SIZE, Theme::INK_SOFT)
        .text = "Best unshifted";
    box.numberText2 =
        TextAt(column, "FirstPassDigit", {190.0f, -198.0f}, {70.0f, 48.0f}, 40.0f, Theme::INK, true);
    box.time1Text =
        TextAt(column, "Time1", {4.0f, -246.0f}, {MIDDLE_WIDTH, 30.0f}, Theme::CAPTION_SIZE, Theme::INK_SOFT);
    box.time2Text =
        TextAt(column, "Time2", {4.0f, -278.0f}, {MIDDLE_WIDTH, 30.0f}, Theme::CAPTION_SIZE, Theme::INK_SOFT);

    Widgets::SmallButton(column, "Recheck", "Recheck", {0.0f, -322.0f}, MIDDLE_WIDTH, Theme::ACCENT,
                         Theme::INK, [&box] { box.Recheck(); });
    Widgets::SmallButton(column, "Preset", "Preset drawing", {0.0f, -322.0f - BUTTON_ROW}, MIDDLE_WIDTH,
                         Theme::PRIMARY, Theme::ON_PRIMARY, [&box] { box.ShowResultOfPreset(); });
    // Built without a handler, because the handler also changes the label, which exists only once
    // the button does. The starting text is fixed rather than read from the box, so it has to
    // agree with the box's initial setting.
    Node& refine =
        Widgets::SmallButton(column, "RefineGroup", "Merge groups: off", {0.0f, -322.0f - 2.0f * BUTTON_ROW},
                             MIDDLE_WIDTH, Theme::PRIMARY, Theme::ON_PRIMARY, nullptr);
    Text& refineLabel = *refine.FindDescendant("Label")->GetComponent<Text>();
    refine.GetComponent<Button>()->onClick = [&box, &refineLabel] {
        // The label below is chosen by asking the box again, so it reports the setting in force
        // after the change.
        box.SetRefineGroup(!box.RefineGroup());
        refineLabel.text = box.RefineGroup() ? "Merge groups: on" : "Merge groups: off";
    };
}

void AddListColumn(Node& column, NumberBox2& box, float height) {
    const char* titles[] = {"First pass", "Second pass"};
    // Points at the box's own references, so that one loop can build both panels and store each
    // list in the matching field.
    Ref<Text>* lists[] = {&box.resultText, &box.resultText2};
    for (int i = 0; i < 2; ++i) {
        Node& panel = Widgets::Panel(column, std::string("List") + std::to_string(i + 1),
                                     {i * (LIST_WIDTH + GAP), 0.0f}, {LIST_WIDTH, height}, Theme::SURFACE);
        TextAt(panel, "Title", {14.0f, -10.0f}, {LIST_WIDTH - 28.0f, 30.0f}, Theme::CAPTION_SIZE, Theme::INK,
               true)
            .text = titles[i];
        // Begins 46 below the top to clear the title, and is 56 shorter than the panel, which
        // leaves 10 at the bottom.
        Text& shown = TextAt(panel, "Lines", {14.0f, -46.0f}, {LIST_WIDTH - 20.0f, height - 56.0f}, LIST_SIZE,
                             Theme::INK);
        shown.verticalAlignment = Text::VerticalAlign::Top;
        shown.lineSpacing = 1.12f;
        Text& list = TextAt(panel, "Result", {0.0f, 0.0f}, {1.0f, 1.0f}, LIST_SIZE, Theme::INK);
        list.GetNode().SetActive(false);  // the bench writes here; the view shows it
        *lists[i] = list;
        panel.AddComponent<RectMask>();  // a short panel (a phone's) shows the top of the list
        ListView& view = panel.AddComponent<ListView>();
        // The view needs both texts: the hidden one that receives the results and the visible one
        // above.
        view.source = list;
        view.shown = shown;
    }
}

constexpr float MODE_WIDTH = 96.0f;

// One tab per mode; a tab shows its mode and hides the others, and logs which
// mode the reports that follow come from.
void AddModeTabs(Node& canvas, const std::vector<Node*>& modes, Vector2 topLeft) {
    // In the order of the modes, and at least as many as there are modes. Being static, the array
    // can be used in the click handlers without a capture.
    static constexpr const char* LABELS[] = {"Box 2", "Game 1", "Game 2", "Game 3", "Game 4"};
    for (size_t i = 0; i < modes.size(); ++i) {
        // The handler keeps its own copy of the list, since Build's vector does not outlive the
        // build. The nodes themselves are not copied.
        Widgets::SmallButton(canvas, std::string("Mode") + LABELS[i], LABELS[i],
                             topLeft + Vector2{static_cast<float>(i) * (MODE_WIDTH + 8.0f), 0.0f}, MODE_WIDTH,
                             Theme::BACKGROUND_ALT, Theme::INK, [modes, i] {
                                 // Switches every mode on each click, so exactly one is active
                                 // afterwards whichever was shown before. Clicking the current tab
                                 // changes nothing but logs the mode again.
                                 for (size_t j = 0; j < modes.size(); ++j) modes[j]->SetActive(i == j);
                                 Log(std::string("Bench: ") + LABELS[i]);
                             });
    }
}

constexpr float COLUMN_HEIGHT = 680.0f;

// Where the columns go: the mode's node itself where the screen holds them, else
// the content of a scroll view over it (a phone held sideways), which starts at the top.
Node& ColumnsIn(Node& mode, float height, float screenHeight) {
    // In the wide layout the columns need 680 + 120 + 32 = 832 units, so even the reference
    // screen, 800 high, gets the scroll view.
    if (height <= screenHeight) return mode;
    mode.AddComponent<RectMask>();
    Node& content = mode.CreateChild("Columns");
    // Pinned to the top at full width, so its top-left corner matches the mode's. The columns can
    // then use the same positions whether or not they scroll.
    content.anchorMin = {0.0f, 1.0f};
    content.anchorMax = {1.0f, 1.0f};
    content.pivot = {0.5f, 1.0f};
    content.sizeDelta = {0.0f, height};
    ScrollView& scroll = mode.AddComponent<ScrollView>();
    scroll.content = content;
    scroll.horizontal = false;
    return content;
}

// The canvas size in reference units for the current screen.
Vector2 CanvasSize(const Node& sceneRoot, const Node& canvas) {
    // The scene root's size is taken as the screen in pixels. A phone of 390 x 844 at a scale of
    // 2/3 gives a canvas of 585 x 1266 units.
    const Vector2 screen = sceneRoot.sizeDelta;
    return screen * (1.0f / canvas.GetComponent<CanvasScaler>()->ScaleFactor(screen));
}

}  // namespace

void BenchScene::Build(Node& sceneRoot, const BoxTemplates& templates) {
    Node& canvas = Widgets::ScreenCanvas(sceneRoot, "Canvas");
    Widgets::Backdrop(canvas, Theme::BACKGROUND);
    TextAt(canvas, "Title", {Theme::MARGIN, -24.0f}, {700.0f, 64.0f}, Theme::HEADING_SIZE, Theme::INK, true)
        .text = "Recogniser bench";
    const Vector2 size = CanvasSize(sceneRoot, canvas);
    // 32 + 360 + 245 + 2 x 16 = 669, the left edge of the lists when they stand beside the other
    // columns.
    const float listsLeft = Theme::MARGIN + WIDE_PAD.padWidth + MIDDLE_WIDTH + 2.0f * GAP;
    // The lists add 500, their gap 16 and the right margin 32, so the wide layout needs 1217
    // units: the reference width of 1280 has them, 800 or 585 does not.
    const bool wide = listsLeft + 2.0f * LIST_WIDTH + GAP + Theme::MARGIN <= size.x;
    const PadLayout& pad = wide ? WIDE_PAD : NARROW_PAD;
    // Narrow screens take the mode tabs under the title.
    const float top = wide ? COLUMNS_TOP : COLUMNS_TOP - 60.0f;
    Text& hint = TextAt(canvas, "Hint", {Theme::MARGIN, top + 42.0f}, {pad.padWidth, 34.0f},
                        Theme::CAPTION_SIZE, Theme::INK_SOFT);
    hint.text = "Write one digit in the box";
    // On a narrow canvas the tabs reach from -84 to -164 and would cover the hint at -138, so it
    // is hidden there.
    hint.GetNode().SetActive(wide);
    // Below the columns, 700 clears their height of 680 by 20 units.
    const Vector2 listsAt = wide ? Vector2{listsLeft, top} : Vector2{Theme::MARGIN, top - 700.0f};
    // The y is negative, so adding it takes off the space above the lists. At 800 high the wide
    // layout has 648 left and is capped at 520; a narrow canvas 1266 high leaves 354.
    const float listHeight = std::min(size.y + listsAt.y - Theme::MARGIN, 520.0f);

    Node& bench = Widgets::Stretch(canvas.CreateChild("NumberBox2Mode"));
    // The top is negative, so subtracting it adds the space above the columns to their height.
    Node& columns = ColumnsIn(bench, COLUMN_HEIGHT - top + Theme::MARGIN, size.y);
    NumberBox2& box = AddPadColumn(
        Column(columns, "PadColumn", {Theme::MARGIN, top}, {pad.padWidth, COLUMN_HEIGHT}), templates, pad);
    AddMiddleColumn(Column(columns, "MiddleColumn", {Theme::MARGIN + pad.padWidth + GAP, top},
                           {MIDDLE_WIDTH, COLUMN_HEIGHT}),
                    box);
    AddListColumn(Column(columns, "ListColumn", listsAt, {2.0f * LIST_WIDTH + GAP, listHeight}), box,
                  listHeight);

    // The writing box comes first to match the tab labels. It is the one mode left visible, as the
    // games arrive hidden.
    std::vector<Node*> modes{&bench};
    for (Node* game : BenchGames::Add(canvas, templates, {Theme::MARGIN, top})) modes.push_back(game);
    // Five tabs and four gaps take 512 units. On a canvas 1280 wide they start at 736, just past
    // the title's box, which ends at 732; on a narrow one they end at 544.
    const Vector2 tabsAt = wide ? Vector2{size.x - Theme::MARGIN - 5.0f * MODE_WIDTH - 4.0f * 8.0f, -28.0f}
                                : Vector2{Theme::MARGIN, -84.0f};
    AddModeTabs(canvas, modes, tabsAt);
}

int AddBenchScene(Stage& stage) {
    stage.clearColor = Theme::BACKGROUND;
    // The scene builder keeps the templates alive for every copy of the scene.
    auto templates = std::make_shared<const BoxTemplates>();
    // The builder holds a share of the templates by value, so they last as long as the stage keeps
    // the builder, and scenes built from it use the same set.
    return stage.AddScene([templates](Node& root) { BenchScene::Build(root, *templates); });
}

}  // namespace Orvane
