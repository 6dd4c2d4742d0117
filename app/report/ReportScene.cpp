/*
 * Builds the node tree of the report screen and hands its controller the parts to fill. Build
 * creates the controller, moves it into a frame, then has each Add function append to one
 * scrolling column and store handles to texts, charts and row lists in that controller. No lesson
 * data is supplied here: the texts that depend on it start empty, the lists have no rows, and one
 * inactive template is provided for rows. Call order sets the order of the cards, and the finished
 * frame joins the scene last.
 */
#include "app/report/ReportScene.h"

#include "app/SceneFrame.h"
#include "app/Theme.h"
#include "app/Widgets.h"
#include "course/SceneIndex.h"
#include "platform/services/Translation.h"
#include "platform/widgets/BarChart.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/ColumnFlowLayout.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/LineChart.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/VerticalLayoutGroup.h"
#include "screens/ReportController.h"
#include "shell/ButtonGotoScene.h"

#include <memory>

namespace Orvane {
namespace {

constexpr float HEADER_HEIGHT = 112.0f;
constexpr float PADDING = 24.0f;
// What a card leaves for its content: 536 less 24 on each side is 488.
constexpr float INNER_WIDTH = ReportScene::CARD_WIDTH - 2.0f * PADDING;
constexpr float VALUE_WIDTH = 190.0f;
constexpr float CHART_TEXT = 20.0f;
constexpr float EXPORT_WIDTH = 220.0f;
// Half a spacing either side of a card on the narrowest canvas.
static_assert(ReportScene::CARD_WIDTH + Theme::SPACING <= Theme::MIN_CANVAS_WIDTH,
              "a card fits across the narrowest canvas");

Text& LabelAt(Node& parent, std::string name, std::string text, Vector2 position, Vector2 size,
              float fontSize, Color color, bool bold = false, TextAlign alignment = TextAlign::Left) {
    Node& node = Widgets::Label(parent, std::move(name), std::move(text), fontSize, color, bold, alignment);
    Widgets::Place(node, Widgets::TOP_LEFT, position, size);
    return *node.GetComponent<Text>();
}

void AddHeader(Node& canvas, ReportController& controller) {
    Node& header = canvas.CreateChild("Header");
    // Both anchors and the pivot lie on the top edge, so the header hangs 112 down from it, and
    // the width of 0 in sizeDelta means exactly as wide as the canvas.
    header.anchorMin = {0.0f, 1.0f};
    header.anchorMax = {1.0f, 1.0f};
    header.pivot = {0.5f, 1.0f};
    header.sizeDelta = {0.0f, HEADER_HEIGHT};
    Widgets::Fill(header, Theme::BACKGROUND_ALT, 0.0f).raycastTarget = true;

    Node& back = Widgets::IconButton(header, "BackButton", "back", Theme::PRIMARY);
    // The returned node is the button's face, which sits inside a box. The box is what must be
    // placed; its own size is passed back in so that only its position changes.
    Widgets::Place(*back.Parent(), {0.0f, 0.5f}, {Theme::MARGIN, 0.0f}, back.Parent()->sizeDelta);
    ButtonGotoScene& goHome = back.AddComponent<ButtonGotoScene>();
    goHome.sceneIndex = SceneNumber(SceneIndex::Home);
    goHome.useKeyCode = true;

    Node& title =
        Widgets::Label(header, "Title", Tr("Report"), Theme::HEADING_SIZE, Theme::INK, true, TextAlign::Left);
    title.anchorMin = {0.0f, 0.0f};
    title.anchorMax = {1.0f, 1.0f};
    // Between the way back and "Export".
    title.sizeDelta = {-(2.0f * Theme::MARGIN + Theme::ICON_BUTTON + 2.0f * Theme::SPACING + EXPORT_WIDTH),
                       0.0f};
    // The left side keeps room for the icon button, the right side for the wider export button, so
    // the title's box is moved by half the difference. If the icon button were 80 wide, that would
    // be (80 - 220) / 2 = -70, to the left.
    title.anchoredPosition = {(Theme::ICON_BUTTON - EXPORT_WIDTH) / 2.0f, 0.0f};

    Node& exportFace = Widgets::SmallButton(header, "ExportButton", Tr("Export"), {}, EXPORT_WIDTH,
                                            Theme::PRIMARY, Theme::ON_PRIMARY, nullptr);
    Node& exportBox = *exportFace.Parent();
    Widgets::Place(exportBox, {1.0f, 0.5f}, {-Theme::MARGIN, 0.0f}, exportBox.sizeDelta);
    controller.exportButton = *exportFace.GetComponent<Button>();
}

// Returns the scroll view's content node, which becomes the parent of every card.
Node& AddCards(Node& canvas) {
    Node& view = Widgets::Stretch(canvas.CreateChild("ReportView"));
    // Shrinking the stretched view by 112 takes 56 off the top and 56 off the bottom. Moving it
    // down by 56 puts the whole gap at the top, under the header, so both lines must use the same
    // height.
    view.sizeDelta = {0.0f, -HEADER_HEIGHT};
    view.anchoredPosition = {0.0f, -HEADER_HEIGHT / 2.0f};
    ScrollView& scroll = Widgets::ColumnScroll(view, "ReportCards", ReportScene::CARD_WIDTH);
    Node& cards = *scroll.content;
    cards.GetComponent<ColumnFlowLayout>()->padding = {Theme::MARGIN, Theme::MARGIN, Theme::MARGIN,
                                                       Theme::MARGIN};
    return cards;
}

// Returns the card with its heading already in place as the first child, so whatever a caller adds
// next is stacked below it by the vertical layout.
Node& Card(Node& cards, std::string name, std::string heading) {
    Node& card = cards.CreateChild(std::move(name));
    card.sizeDelta = {ReportScene::CARD_WIDTH, 100.0f};
    Widgets::Fill(card, Theme::SURFACE, Theme::PANEL_RADIUS);
    VerticalLayoutGroup& layout = card.AddComponent<VerticalLayoutGroup>();
    layout.padding = {PADDING, PADDING, PADDING, PADDING};
    layout.spacing = Theme::SPACING / 2.0f;
    // The height comes from the children, which makes the 100 set above only a starting value.
    layout.fitContent = true;
    Widgets::Label(card, "Heading", std::move(heading), Theme::BODY_SIZE, Theme::INK, true, TextAlign::Left)
        .sizeDelta = {INNER_WIDTH, 44.0f};
    return card;
}

// Adds an empty caption and returns its Text, so a caller can hand it to the controller or set a
// fixed text at once.
Text& Line(Node& card, std::string name, float height, Color color = Theme::INK_SOFT) {
    Node& node =
        Widgets::Label(card, std::move(name), "", Theme::CAPTION_SIZE, color, false, TextAlign::Left);
    node.sizeDelta = {INNER_WIDTH, height};
    Text& text = *node.GetComponent<Text>();
    // Only a line taller than two font sizes wraps. With a font size of 20, a height of 60 would
    // wrap and one of 30 would not.
    text.wrap = height > Theme::CAPTION_SIZE * 2.0f;
    return text;
}

Node& Rows(Node& card, std::string name) {
    Node& rows = card.CreateChild(std::move(name));
    rows.sizeDelta = {INNER_WIDTH, 0.0f};
    VerticalLayoutGroup& layout = rows.AddComponent<VerticalLayoutGroup>();
    layout.spacing = Theme::SPACING / 2.0f;
    layout.fitContent = true;
    return rows;
}

void StyleAxes(ChartAxes& axes) {
    axes.fontSize = CHART_TEXT;
    axes.ink = Theme::INK_SOFT;
    axes.grid = Theme::DISABLED;
}

// Kept inactive in the scene; the controller copies it for every row.
Node& RowTemplate(Node& root) {
    Node& row = root.CreateChild("RowTemplate");
    row.sizeDelta = {INNER_WIDTH, ReportController::ROW_HEIGHTS[2]};
    row.SetActive(false);
    // Title and value share the first line: 488 - 190 leaves 298 for the title, and the value
    // starts where that ends. The detail line begins 34 below the top, and the bar covers 68 to
    // 82.
    LabelAt(row, "Title", "", {0.0f, 0.0f}, {INNER_WIDTH - VALUE_WIDTH, 32.0f}, Theme::CAPTION_SIZE + 2.0f,
            Theme::INK, true);
    LabelAt(row, "Value", "", {INNER_WIDTH - VALUE_WIDTH, 0.0f}, {VALUE_WIDTH, 32.0f}, Theme::CAPTION_SIZE,
            Theme::INK, false, TextAlign::Right);
    LabelAt(row, "Detail", "", {0.0f, -34.0f}, {INNER_WIDTH, 28.0f}, Theme::CAPTION_SIZE, Theme::INK_SOFT);
    Node& track =
        Widgets::Place(row.CreateChild("Track"), Widgets::TOP_LEFT, {0.0f, -68.0f}, {INNER_WIDTH, 14.0f});
    Widgets::Fill(track, Theme::BACKGROUND_ALT, 7.0f);
    // The fill spans the whole track and is cut horizontally, so a share can be shown without
    // resizing the node.
    Image& fill = Widgets::Fill(Widgets::Stretch(track.CreateChild("Fill")), Theme::SUCCESS, 7.0f);
    fill.fillMethod = Image::FillMethod::Horizontal;
    return row;
}

void AddMinutes(Node& cards, ReportController& controller) {
    Node& card = Card(cards, "MinutesCard", Tr("Minutes practised per day"));
    controller.minutesTotal = Line(card, "MinutesTotal", 30.0f);
    Node& chart = card.CreateChild("MinutesChart");
    chart.sizeDelta = {INNER_WIDTH, 280.0f};
    BarChart& bars = chart.AddComponent<BarChart>();
    bars.color = Theme::PRIMARY;
    StyleAxes(bars.axes);
    bars.axes.valueTitle = Tr("min");
    bars.axes.smallestTop = 10.0f;
    controller.minutesChart = bars;
}

void AddRightShares(Node& cards, ReportController& controller) {
    Node& card = Card(cards, "RightCard", Tr("Right answers per week"));
    Node& chart = card.CreateChild("RightChart");
    chart.sizeDelta = {INNER_WIDTH, 320.0f};
    LineChart& lines = chart.AddComponent<LineChart>();
    StyleAxes(lines.axes);
    // The values are percentages, so the scale is given a top of 100 instead of one that depends
    // on the data.
    lines.axes.top = 100.0f;
    lines.axes.valueSuffix = "%";
    controller.rightChart = lines;
}

void AddHandwriting(Node& cards, ReportController& controller) {
    Node& card = Card(cards, "HandwritingCard", Tr("Handwriting"));
    controller.rewriteShare = Line(card, "RewriteShare", 60.0f, Theme::INK);
    // This text is fixed, so it is set here and the controller gets no handle to it.
    Line(card, "MisreadTitle", 30.0f).text = Tr("Digits the boxes read differently:");
    controller.misreadRows = Rows(card, "MisreadRows");
}

void AddNotes(Node& cards, ReportController& controller) {
    Node& note = cards.CreateChild("ExportNote");
    note.sizeDelta = {ReportScene::CARD_WIDTH, 110.0f};
    note.AddComponent<SpanAllColumns>();
    Widgets::Fill(note, Theme::RIGHT_FILL, Theme::PANEL_RADIUS);
    Node& place = Widgets::Label(note, "ExportPlace", "", Theme::CAPTION_SIZE, Theme::SUCCESS_INK, false,
                                 TextAlign::Left);
    // On a stretched node negative sizes are insets: 24 on the left and right, 12 above and below.
    Widgets::Stretch(place).sizeDelta = {-2.0f * PADDING, -PADDING};
    place.GetComponent<Text>()->wrap = true;
    controller.exportPlace = *place.GetComponent<Text>();
    controller.exportNote = note;
    // The note starts hidden, while the card for an empty report below is left active.
    note.SetActive(false);

    Node& empty = Card(cards, "NoLessons", Tr("No lessons yet"));
    empty.AddComponent<SpanAllColumns>();
    Line(empty, "Hint", 60.0f).text = Tr("The report fills in as lessons are finished.");
    controller.noLessons = empty;
}

}  // namespace

void ReportScene::Build(Node& sceneRoot, const ShellTemplates& templates) {
    auto made = std::make_unique<ReportController>();
    // The reference is taken before the pointer is moved into the frame. Moving it changes the
    // owner and not the object's address, so the reference still works below.
    ReportController& controller = *made;
    SceneFrame frame("Report", templates, Music::Type::HomeMusic, std::move(made));
    Node& canvas = frame.Canvas();
    Node& cards = AddCards(canvas);
    // This relies on the ScrollView sitting on the direct parent of the content node. With another
    // node between them there would be nothing to dereference.
    controller.scrollView = *cards.Parent()->GetComponent<ScrollView>();
    AddNotes(cards, controller);
    AddMinutes(cards, controller);
    AddRightShares(cards, controller);
    controller.classRows = Rows(Card(cards, "ClassesCard", Tr("Topics and stars")), "ClassRows");
    controller.missedRows = Rows(Card(cards, "MissedCard", Tr("Most often wrong")), "MissedRows");
    AddHandwriting(cards, controller);
    AddHeader(canvas, controller);
    controller.rowTemplate = RowTemplate(frame.Root());
    // Attached once all handles are set, so the controller enters the scene fully wired.
    frame.AttachTo(sceneRoot);
}

}  // namespace Orvane
