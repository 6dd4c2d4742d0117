/*
 * Builds the five node trees that the home screen uses as templates: class title, group block,
 * tile row, topic tile and lesson card. Each builder creates a root without a parent, hangs the
 * visible parts under it, and stores references to them in the fields of the item component on
 * that root. Code that holds a copy can then fill in names, pictures and progress through the
 * component without searching the tree. The constructor builds each tree once and the object owns
 * the roots. Rows and topics are separate templates, so a group starts with an empty topics panel.
 */
#include "app/home/HomeTemplates.h"

#include "app/Theme.h"
#include "app/Widgets.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/ColumnFlowLayout.h"
#include "platform/widgets/HorizontalLayoutGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/VerticalLayoutGroup.h"
#include "screens/ClassItem.h"
#include "screens/GroupItem.h"
#include "screens/LessonButton.h"
#include "screens/SpriteTable.h"
#include "screens/TopicButton.h"

#include <string>
#include <vector>

namespace Orvane {
namespace {

constexpr int CLASS_KINDS = 4;
constexpr float TILE_WIDTH = 220.0f;
constexpr float RING_SIZE = 150.0f;
constexpr float FACE_SIZE = 112.0f;

// One picture per class kind, repeated for each group kind of the class.
std::vector<std::string> ByClassAndGroup(const std::string& prefix) {
    // The table is flat, with the class as the outer step: the entry for a class and a group is at
    // kind * GROUP_KINDS + group. With three group kinds, entries 0 to 2 would show class 0 and
    // entry 3 would begin class 1. Swapping the loops would break that order.
    std::vector<std::string> table;
    for (int kind = 0; kind < CLASS_KINDS; ++kind)
        for (int group = 0; group < SpriteTable::GROUP_KINDS; ++group)
            table.push_back(prefix + std::to_string(kind));
    return table;
}

Text& LabelAt(Node& parent, std::string name, float size, Color color, bool bold, Vector2 position,
              float width, TextAlign alignment = TextAlign::Center) {
    Node& node = Widgets::Label(parent, std::move(name), "", size, color, bold, alignment);
    // The box is 1.4 times the font size high, which gives a single line some air; the position is
    // that of the box's centre.
    node.sizeDelta = {width, size * 1.4f};
    node.anchoredPosition = position;
    return *node.GetComponent<Text>();
}

// The ring around a tile: a quiet track, the fill clockwise from the top, and
// a head (a dot at the top of a node turned with the fill).
void AddRing(Node& tile, TopicButton& button) {
    Node& ring = tile.CreateChild("Ring");
    // Anchor and pivot at the top centre hang the ring from the tile's upper edge, which leaves
    // the lower 100 of the tile's 250 for the name and description.
    ring.anchorMin = ring.anchorMax = ring.pivot = {0.5f, 1.0f};
    ring.sizeDelta = {RING_SIZE, RING_SIZE};
    Image& track = ring.AddComponent<Image>();
    track.picture = "map_ring";
    track.color = Theme::DISABLED;
    track.raycastTarget = false;
    Image& fill = Widgets::Picture(ring, "Progress", "map_ring", {RING_SIZE, RING_SIZE});
    fill.color = Theme::STAR;
    fill.fillMethod = Image::FillMethod::Radial360;
    fill.fillAmount = 0.0f;
    button.progressCircle = fill;

    // The head covers the whole ring, so its centre is the ring's centre, and turning it carries
    // the dot around the circle. Turning the dot itself would only spin it in place.
    Node& head = Widgets::Stretch(ring.CreateChild("Head"));
    Image& dot = Widgets::Picture(head, "Dot", "", {22.0f, 22.0f});
    dot.GetNode().anchorMin = dot.GetNode().anchorMax = {0.5f, 1.0f};
    // The dot's centre sits 150 * 0.0625 = 9.375 inside the ring's upper edge, to lie on the drawn
    // band.
    dot.GetNode().anchoredPosition = {0.0f, -RING_SIZE * 0.0625f};
    dot.color = Theme::STAR;
    dot.cornerRadius = 11.0f;
    button.progressHead = head;

    Node& face = ring.CreateChild("Face");
    // A face of 112 in a ring of 150 leaves 19 free on each side, where the track and its fill
    // show.
    face.sizeDelta = {FACE_SIZE, FACE_SIZE};
    Image& background = face.AddComponent<Image>();
    background.raycastTarget = false;
    button.background = background;
    // The whole tile takes the tap; the face shows the press.
    Button& press = tile.AddComponent<Button>();
    press.targetGraphic = background;
    press.pressedColor = {0.85f, 0.85f, 0.85f, 1.0f};
    button.button = press;

    // The passed count on a badge at the ring's lower right.
    Node& badge = ring.CreateChild("Badge");
    badge.anchorMin = badge.anchorMax = {1.0f, 0.0f};
    badge.anchoredPosition = {-18.0f, 20.0f};
    badge.sizeDelta = {48.0f, 48.0f};
    Image& badgeFace = badge.AddComponent<Image>();
    badgeFace.color = Theme::SURFACE;
    badgeFace.cornerRadius = 24.0f;
    badgeFace.raycastTarget = false;
    Text& count = LabelAt(badge, "Passed", Theme::CAPTION_SIZE, Theme::INK, true, {0.0f, 0.0f}, 48.0f);
    button.lessonTxt = count;
}

}  // namespace

// No builder reads another template, so the order in which they run does not matter.
HomeTemplates::HomeTemplates()
    : class_(BuildClass()),
      group_(BuildGroup()),
      row_(BuildRow()),
      topic_(BuildTopic()),
      lesson_(BuildLesson()) {}

std::unique_ptr<Node> HomeTemplates::BuildClass() {
    auto root = std::make_unique<Node>("Class");
    root->sizeDelta = {COLUMN_WIDTH, 72.0f};
    root->AddComponent<SpanAllColumns>();  // a class's title runs over all its group blocks
    ClassItem& item = root->AddComponent<ClassItem>();
    Image& band = root->AddComponent<Image>();
    band.raycastTarget = false;
    item.background = band;
    // The index in backSprites is the class kind, so the pictures must be added in this order.
    for (int kind = 0; kind < CLASS_KINDS; ++kind)
        item.backSprites.push_back("map_class_" + std::to_string(kind));
    item.nameTxt =
        LabelAt(*root, "Name", Theme::BUTTON_SIZE, Theme::ON_PRIMARY, true, {0.0f, 0.0f}, COLUMN_WIDTH);
    return root;
}

std::unique_ptr<Node> HomeTemplates::BuildGroup() {
    auto root = std::make_unique<Node>("Group");
    root->sizeDelta = {COLUMN_WIDTH, 132.0f};
    // With the pivot at the top, a block that changes height as its topics open or close grows and
    // shrinks at its lower end, and its header stays put.
    root->pivot = {0.5f, 1.0f};
    VerticalLayoutGroup& column = root->AddComponent<VerticalLayoutGroup>();
    column.fitContent = true;
    column.spacing = Theme::SPACING;
    column.childAlignment = TextAnchor::UpperCenter;
    GroupItem& item = root->AddComponent<GroupItem>();
    item.sprites = ByClassAndGroup("map_group_");
    item.iconSprites = ByClassAndGroup("map_group_icon_");
    // The block starts out open, matching the topics panel below, which is created active.
    item.expanded = true;

    Node& header = root->CreateChild("Header");
    header.sizeDelta = {COLUMN_WIDTH, 132.0f};
    Image& background = header.AddComponent<Image>();
    item.background = background;
    Button& press = header.AddComponent<Button>();
    press.targetGraphic = background;
    press.pressedColor = {0.92f, 0.92f, 0.92f, 1.0f};
    item.header = press;

    Image& icon = Widgets::Picture(header, "Icon", "", {88.0f, 88.0f});
    icon.GetNode().anchorMin = icon.GetNode().anchorMax = {0.0f, 0.5f};
    icon.GetNode().anchoredPosition = {Theme::MARGIN + 44.0f, 0.0f};
    item.icon = icon;
    const float textLeft = Theme::MARGIN + 88.0f + Theme::SPACING;
    const float textWidth = COLUMN_WIDTH - textLeft - Theme::MARGIN;
    // Turns a distance from the header's left edge into an offset from its centre, which the
    // labels and the bar use. With a column of 600, a left of 120 and a margin of 24, the width is
    // 456 and textX is 120 + 228 - 300 = 48, so the text starts at -180, which is 120 from the
    // edge.
    const float textX = textLeft + textWidth / 2.0f - COLUMN_WIDTH / 2.0f;
    item.nameTxt = LabelAt(header, "Name", Theme::BODY_SIZE, Theme::INK, true, {textX, 30.0f}, textWidth,
                           TextAlign::Left);
    item.lessonTxt = LabelAt(header, "Lessons", Theme::CAPTION_SIZE, Theme::INK_SOFT, false, {textX, -4.0f},
                             textWidth, TextAlign::Left);
    Image& track = Widgets::Picture(header, "Bar", "", {textWidth, 14.0f});
    track.GetNode().anchoredPosition = {textX, -36.0f};
    track.color = Theme::SURFACE;
    track.cornerRadius = 7.0f;
    // The fill is as large as its track, and progress shows through the filled share of the
    // picture, not through the node's width. Both have a radius of 7, half their height, for round
    // ends.
    Image& fill = Widgets::Picture(track.GetNode(), "Fill", "", {textWidth, 14.0f});
    fill.color = Theme::SUCCESS;
    fill.cornerRadius = 7.0f;
    fill.fillMethod = Image::FillMethod::Horizontal;
    item.progressBar = fill;

    Node& panel = root->CreateChild("Topics");
    // The height starts at 0 and comes from the rows put inside, since the layout fits its
    // content; the outer column then grows with it.
    panel.sizeDelta = {COLUMN_WIDTH, 0.0f};
    panel.pivot = {0.5f, 1.0f};
    VerticalLayoutGroup& rows = panel.AddComponent<VerticalLayoutGroup>();
    rows.fitContent = true;
    rows.spacing = Theme::SPACING;
    rows.childAlignment = TextAnchor::UpperCenter;
    // Both fields refer to the same node: the rows are added to the very panel that is opened and
    // closed.
    item.expandPanel = panel;
    item.topicContent = panel;
    return root;
}

std::unique_ptr<Node> HomeTemplates::BuildRow() {
    auto root = std::make_unique<Node>("Row");
    // As high as a topic tile. The row keeps the column's width and centres its tiles, so the
    // tiles have to fit: three need 3 * 220 = 660 plus two margins.
    root->sizeDelta = {COLUMN_WIDTH, 250.0f};
    HorizontalLayoutGroup& tiles = root->AddComponent<HorizontalLayoutGroup>();
    tiles.spacing = Theme::MARGIN;
    tiles.childAlignment = TextAnchor::MiddleCenter;
    return root;
}

std::unique_ptr<Node> HomeTemplates::BuildTopic() {
    auto root = std::make_unique<Node>("Topic");
    root->sizeDelta = {TILE_WIDTH, 250.0f};
    TopicButton& button = root->AddComponent<TopicButton>();
    button.buttonSprites = ByClassAndGroup("map_tile_");
    button.lockedSprite = "map_tile_locked";
    AddRing(*root, button);
    // Offsets are from the tile's centre, whose range is 125 to -125. The ring ends at -25, so the
    // name at -52 and the description at -84 both lie below it.
    button.nameTxt =
        LabelAt(*root, "Name", Theme::CAPTION_SIZE + 2.0f, Theme::INK, true, {0.0f, -52.0f}, TILE_WIDTH);
    button.descTxt = LabelAt(*root, "Description", Theme::CAPTION_SIZE, Theme::INK_SOFT, false,
                             {0.0f, -84.0f}, TILE_WIDTH);
    return root;
}

std::unique_ptr<Node> HomeTemplates::BuildLesson() {
    auto root = std::make_unique<Node>("Lesson");
    root->sizeDelta = {CARD_WIDTH, CARD_HEIGHT};
    LessonButton& lesson = root->AddComponent<LessonButton>();
    Image& face = root->AddComponent<Image>();
    face.color = Theme::SURFACE;
    face.cornerRadius = Theme::PANEL_RADIUS;
    // The card and the start button each have a Button of their own, kept apart in the card and
    // button fields.
    Button& card = root->AddComponent<Button>();
    card.targetGraphic = face;
    card.pressedColor = {0.95f, 0.95f, 0.95f, 1.0f};
    lesson.card = card;
    lesson.nameText =
        LabelAt(*root, "Name", Theme::HEADING_SIZE, Theme::INK, true, {0.0f, 116.0f}, CARD_WIDTH);

    Node& stars = root->CreateChild("Stars");
    stars.anchoredPosition = {0.0f, 30.0f};
    stars.sizeDelta = {CARD_WIDTH, 80.0f};
    HorizontalLayoutGroup& row = stars.AddComponent<HorizontalLayoutGroup>();
    row.spacing = 8.0f;
    row.childAlignment = TextAnchor::MiddleCenter;
    // The middle star is larger. Together they take 64 + 80 + 64 and two gaps of 8, which is 224.
    // They are stored from left to right, so the first entry is the left star.
    const float sizes[] = {64.0f, 80.0f, 64.0f};
    for (float size : sizes)
        lesson.stars.emplace_back(Widgets::Picture(stars, "Star", "star_empty", {size, size}));
    lesson.starOn = "star";
    lesson.StarOff = "star_empty";

    Node& start = root->CreateChild("Start");
    start.anchoredPosition = {0.0f, -96.0f};
    start.sizeDelta = {120.0f, 120.0f};
    Image& startFace = start.AddComponent<Image>();
    // The same picture name is stored in lesson.start below, so a new card already looks like one
    // that can be started.
    startFace.picture = "lesson_start";
    Button& press = start.AddComponent<Button>();
    press.targetGraphic = startFace;
    press.pressedColor = {0.85f, 0.85f, 0.85f, 1.0f};
    press.disabledColor = {1.0f, 1.0f, 1.0f, 1.0f};  // the locked picture says it already
    lesson.button = press;
    lesson.start = "lesson_start";
    lesson.locked = "lesson_locked";
    return root;
}

}  // namespace Orvane
