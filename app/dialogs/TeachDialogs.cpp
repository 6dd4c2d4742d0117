/*
 * Builds the full-screen teaching dialog, with one card per digit, and the smaller dialog that
 * shows a drawing beside a printed digit. The parts of a card are laid out from left to right by a
 * running x, and each card's controls are returned together for the dialog to keep under its
 * digit. Both builders add the dialog component first, store references to the parts in it and
 * finish the frame last. Texts that depend on what was written start empty.
 */
#include "app/dialogs/TeachDialogs.h"

#include "app/Theme.h"
#include "app/Widgets.h"
#include "app/dialogs/DialogFrame.h"
#include "app/lesson/BoxTemplates.h"
#include "lesson/MisreadDialog.h"
#include "platform/services/Translation.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/ColumnFlowLayout.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/InkView.h"
#include "platform/widgets/Text.h"
#include "screens/TeachDialog.h"
#include "shell/ReadAloudButton.h"

#include <string>

namespace Orvane {
namespace {

constexpr float EDGE = 10.0f;           // around the parts inside a card, and between the cards
constexpr float GAP = 8.0f;             // between the parts of a card
constexpr float PICTURE_WIDTH = 64.0f;  // the model digit's tile
constexpr float STATUS_WIDTH = Theme::ICON_BUTTON;
constexpr float CARD_BORDER = 4.0f;
constexpr float HEADER = 120.0f;  // above the cards: the title and the close control
constexpr float FOOTER = 128.0f;  // below them: the done button
constexpr float TICK = 56.0f;

// Places a part of a card by its centre, x from the card's left edge.
Node& Part(Node& node, float left, float y, Vector2 size) {
    // The anchor is the middle of the card's left edge, and half the width turns a left edge into
    // a centre: left 10 and width 64 give x = 42.
    node.anchorMin = node.anchorMax = {0.0f, 0.5f};
    node.sizeDelta = size;
    node.anchoredPosition = {left + size.x / 2, y};
    return node;
}

// One digit: its picture (a big model of the digit on a warm tile), the box
// to write it in, and what the box read with a tick, or the write-again button.
TeachDialog::Card AddCard(Node& grid, int digit) {
    const std::string n = std::to_string(digit);
    TeachDialog::Card card;
    Node& root = grid.CreateChild("TeachDigit_" + n);
    root.sizeDelta = {TeachDialogs::CARD_WIDTH, TeachDialogs::CARD_HEIGHT};
    // The border is this full-size fill showing around the smaller paper on top. Recolouring face
    // therefore changes only the card's rim.
    card.face = Widgets::Fill(root, Theme::BORDER, Theme::PANEL_RADIUS);
    Node& paper = Widgets::Stretch(root.CreateChild("Paper"));
    // On a stretched node a negative size is an inset: 4 units on each side, leaving 252 x 120 of
    // the 260 x 128 card. The paper's radius shrinks by the same 4, so the rim keeps its width
    // round the corners.
    paper.sizeDelta = {-2 * CARD_BORDER, -2 * CARD_BORDER};
    Widgets::Fill(paper, Theme::SURFACE, Theme::PANEL_RADIUS - CARD_BORDER);

    // x is the left edge of the next part: the picture starts at 10, the box at 82 and the status
    // column at 90 + BOX_WIDTH. To keep EDGE free at the right, BOX_WIDTH and STATUS_WIDTH
    // together may take at most 160.
    float x = EDGE;
    Node& picture = Part(root.CreateChild("TeachPicture_" + n), x, 0.0f, {PICTURE_WIDTH, Theme::BOX_HEIGHT});
    Widgets::Fill(picture, Theme::BACKGROUND_ALT, Theme::BOX_RADIUS);
    Widgets::Stretch(Widgets::Label(picture, "Digit", n, Theme::BOX_HEIGHT * 0.8f, Theme::PRIMARY, true));
    x += PICTURE_WIDTH + GAP;

    Node& box = root.AddChild(BoxTemplates::BuildTeachBox());
    box.name = "TeachBox_" + n;
    Part(box, x, 0.0f, {Theme::BOX_WIDTH, Theme::BOX_HEIGHT});
    card.box = *box.GetComponent<TeachBox>();
    x += Theme::BOX_WIDTH + GAP;

    Node& reading =
        Widgets::Label(root, "TeachReading_" + n, "", Theme::HEADING_SIZE, Theme::SUCCESS_INK, true);
    Part(reading, x, 34.0f, {STATUS_WIDTH, Theme::HEADING_SIZE * 1.2f});
    card.reading = *reading.GetComponent<Text>();

    card.tick = Part(Widgets::Tick(root, "TeachTick_" + n, TICK), x + (STATUS_WIDTH - TICK) / 2, -24.0f,
                     {TICK, TICK});

    // Shares the space under the reading with the tick, so the two would overlap if both were
    // shown.
    Node& again = Widgets::IconButton(root, "TeachAgain_" + n, "replay", Theme::ACCENT);
    Part(*again.Parent(), x, -22.0f, {STATUS_WIDTH, STATUS_WIDTH});
    card.again = *again.GetComponent<Button>();
    return card;
}

constexpr Vector2 MISREAD_WINDOW{DialogFrame::MAX_WINDOW_WIDTH, 440.0f};
constexpr float MISREAD_TILE = 150.0f;   // the drawing's and the printed digit's tiles
constexpr float MISREAD_TILE_Y = 24.0f;  // their centres above the window's

// A warm tile centred `x` right of the window's centre.
Node& MisreadTile(Node& window, const std::string& name, float x) {
    Node& tile = window.CreateChild(name + "Tile");
    tile.sizeDelta = {MISREAD_TILE, MISREAD_TILE};
    tile.anchoredPosition = {x, MISREAD_TILE_Y};
    Widgets::Fill(tile, Theme::BACKGROUND_ALT, Theme::PANEL_RADIUS);
    return tile;
}

}  // namespace

std::unique_ptr<Node> TeachDialogs::Misread() {
    DialogFrame frame("MisreadDialog", MISREAD_WINDOW);
    MisreadDialog& dialog = frame.AddDialog<MisreadDialog>();
    Node& window = frame.Window();
    dialog.title = frame.Heading("");
    // Leaves two spacings between the tiles, one on each side of the window's centre.
    const float offset = MISREAD_TILE / 2 + Theme::SPACING;
    Node& ink =
        Widgets::Stretch(MisreadTile(window, "MisreadDrawing", -offset).CreateChild("MisreadDrawing"));
    // Insets the drawing by 10 on each side, to 130 x 130 inside its tile of 150.
    ink.sizeDelta = {-2 * EDGE, -2 * EDGE};
    InkView& drawing = ink.AddComponent<InkView>();
    drawing.color = Theme::INK;
    dialog.drawing = drawing;
    Node& printed =
        Widgets::Stretch(Widgets::Label(MisreadTile(window, "MisreadDigit", offset), "MisreadDigit", "",
                                        MISREAD_TILE * 0.75f, Theme::PRIMARY, true));
    dialog.printed = *printed.GetComponent<Text>();
    DialogFrame::ButtonPair buttons = frame.AddButtonPair("NoButton", Tr("No"), DialogFrame::Role::Normal,
                                                          "YesButton", Tr("Yes"), DialogFrame::Role::Main);
    dialog.noButton = buttons.left;
    dialog.yesButton = buttons.right;
    // The speaker takes the title's text, so the title must be stored before this line.
    frame.AddSpeaker({dialog.title.Get()});
    return frame.Finish();
}

std::unique_ptr<Node> TeachDialogs::Teach() {
    DialogFrame frame = DialogFrame::FullScreen("TeachDialog");
    TeachDialog& dialog = frame.AddDialog<TeachDialog>();
    // The same colour AddCard gives a card's rim, so new cards start out quiet.
    dialog.quietColor = Theme::BORDER;
    dialog.rightColor = Theme::SUCCESS;
    dialog.againColor = Theme::ACCENT;
    Node& window = frame.Window();

    Node& title = Widgets::Label(window, "Title", Tr("My writing"), Theme::HEADING_SIZE, Theme::INK, true);
    title.anchorMin = title.anchorMax = {0.5f, 1.0f};
    title.sizeDelta = {Theme::REFERENCE_RESOLUTION.x, Theme::HEADING_SIZE * 1.5f};
    title.anchoredPosition = {0.0f, -HEADER / 2};
    Button& close = frame.AddCloseControl();
    // The close control and the speaker are moved by their parent nodes, to the same y offset as
    // the title: -60, the middle of the header.
    close.GetNode().Parent()->anchoredPosition = {-Theme::MARGIN - Theme::ICON_BUTTON / 2, -HEADER / 2};
    dialog.closeButton = close;
    ReadAloudButton& speaker = frame.AddSpeaker({title.GetComponent<Text>()});
    speaker.GetNode().Parent()->anchoredPosition = {Theme::MARGIN + Theme::ICON_BUTTON / 2, -HEADER / 2};

    // As high as its cards, centred between the title and the done button.
    Node& grid = window.CreateChild("TeachDigits");
    grid.anchorMin = {0.0f, 0.5f};
    grid.anchorMax = {1.0f, 0.5f};
    grid.sizeDelta = {-2 * GAP, CARD_HEIGHT};
    // The footer is 8 units higher than the header, so the middle of the space between them lies 4
    // above the window's centre.
    grid.anchoredPosition = {0.0f, (FOOTER - HEADER) / 2};
    ColumnFlowLayout& layout = grid.AddComponent<ColumnFlowLayout>();
    layout.fitContent = true;
    // Two columns take 2 x 260 + 10 = 530 units. A window 567 across leaves the grid 551, enough
    // for two but not for the 800 that three need.
    layout.cellWidth = CARD_WIDTH;
    layout.columnSpacing = EDGE;
    layout.spacing = EDGE;
    // The index is the digit itself, and the same digit ends the names of the card's nodes.
    for (int digit = 0; digit < TeachDialog::DIGITS; ++digit) dialog.cards[digit] = AddCard(grid, digit);

    Node& done = Widgets::PillButton(window, "TeachDone", Tr("Done"), Theme::ACCENT, Theme::INK);
    Node& doneRow = *done.Parent();
    // Anchored to the bottom edge and centred in the footer, 64 units up, so it keeps its place at
    // any screen height.
    doneRow.anchorMin = doneRow.anchorMax = {0.5f, 0.0f};
    doneRow.sizeDelta = {Theme::BUTTON_MIN_WIDTH, Theme::BUTTON_HEIGHT};
    doneRow.anchoredPosition = {0.0f, FOOTER / 2};
    dialog.doneButton = *done.GetComponent<Button>();
    return frame.Finish();
}

}  // namespace Orvane
