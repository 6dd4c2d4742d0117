/*
 * Builds the node trees of three learner dialogs, each inside a DialogFrame that Finish turns into
 * the node the caller owns. The functions place controls by hand and store references to them in
 * the dialog component, which is where the behaviour lives. Positions are measured from the
 * window's centre with y upwards: content hangs down from Top, and buttons stack up from the
 * frame's bottom row. Repeated items, such as learner tiles and file buttons, are left as one
 * inactive template beside the container meant for their copies.
 */
#include "app/learners/LearnerDialogs.h"

#include "app/Theme.h"
#include "app/Widgets.h"
#include "app/dialogs/DialogFrame.h"
#include "app/dialogs/KeyPadTemplate.h"
#include "app/learners/PortraitTemplate.h"
#include "app/learners/TileRows.h"
#include "platform/services/Translation.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/VerticalLayoutGroup.h"
#include "screens/LearnerEditDialog.h"
#include "screens/LearnerFilesDialog.h"
#include "screens/LearnerPortrait.h"
#include "screens/LearnersDialog.h"
#include "shell/KeyPad.h"

#include <string>
#include <vector>

namespace Orvane {
namespace {

constexpr float WIDTH = DialogFrame::MAX_WINDOW_WIDTH;
constexpr float INNER = WIDTH - 2 * DialogFrame::PADDING;
// A button together with one gap; window heights and button offsets are counted in this unit, so
// both follow a change of button height.
constexpr float ROW = Theme::BUTTON_HEIGHT + Theme::SPACING;
constexpr float HEADING_ROOM = Theme::HEADING_SIZE * 1.5f + Theme::SPACING;
constexpr Vector2 TILE{112.0f, 144.0f};
constexpr float TILE_PORTRAIT = 88.0f;
constexpr float TICK = 40.0f;
constexpr Vector2 LETTER{72.0f, 72.0f};
constexpr float LETTER_GAP = 4.0f;
constexpr Vector2 SUGGESTION{128.0f, 72.0f};
constexpr float CHOICE = 104.0f;

// The y of the line just under the heading, where content starts. An item of height h that should
// touch it is centred at Top minus h / 2.
float Top(const DialogFrame& frame) { return frame.WindowSize().y / 2 - DialogFrame::PADDING - HEADING_ROOM; }

// A pill `width` wide centred at `centre`, its label in caption size.
Button& Pill(Node& parent, std::string name, std::string label, Vector2 centre, Vector2 size,
             bool main = false) {
    // PillButton returns the face, which holds the Button, while the face's parent is the box that
    // holds size and position. Whoever gets the Button back has to go through its node's parent to
    // move or hide the whole pill.
    Node& face =
        Widgets::PillButton(parent, std::move(name), std::move(label), main ? Theme::ACCENT : Theme::PRIMARY,
                            main ? Theme::INK : Theme::ON_PRIMARY);
    Node& box = *face.Parent();
    box.sizeDelta = size;
    box.anchoredPosition = centre;
    Text& text = *face.FindDescendant("Label")->GetComponent<Text>();
    text.fontSize = Theme::CAPTION_SIZE;
    // Lets a long translation shrink to four fifths of the caption size.
    text.minFontSize = Theme::CAPTION_SIZE * 0.8f;
    return *face.GetComponent<Button>();
}

// A pressable card with a learner's picture and name, ticked when chosen.
Node& LearnerTile(Node& parent) {
    Node& tile = parent.CreateChild("LearnerTile");
    tile.sizeDelta = TILE;
    Image& card = Widgets::Fill(tile, Theme::BACKGROUND_ALT, Theme::BOX_RADIUS);
    // The card is the button's target, so it has to take the presses for the whole tile.
    card.raycastTarget = true;
    Button& button = tile.AddComponent<Button>();
    button.targetGraphic = card;
    LearnerPortrait& portrait = PortraitTemplate::Build(tile, "Portrait", TILE_PORTRAIT);
    // Gives y = (144 - 88) / 2 - 8 = 20, so the picture's top edge is at 64, 8 below the tile's
    // top at 72.
    portrait.GetNode().anchoredPosition = {0.0f, (TILE.y - TILE_PORTRAIT) / 2 - 8.0f};
    Node& name = Widgets::Label(tile, "Name", "", Theme::CAPTION_SIZE, Theme::INK, true);
    name.sizeDelta = {TILE.x - 8.0f, Theme::CAPTION_SIZE * 1.4f};
    name.anchoredPosition = {0.0f, -TILE.y / 2 + Theme::CAPTION_SIZE};
    name.GetComponent<Text>()->minFontSize = Theme::CAPTION_SIZE * 0.7f;
    Node& tick = Widgets::Tick(tile, "Tick", TICK);
    tick.anchorMin = tick.anchorMax = {1.0f, 1.0f};
    // The centre lies 12 inside the corner and the tick reaches 20 each way, so it sticks out 8
    // past the tile on both sides.
    tick.anchoredPosition = {-TICK * 0.3f, -TICK * 0.3f};
    // The template must not show itself. TileRows gives a place to active children only, so a copy
    // has to be active to be laid out.
    tile.SetActive(false);
    return tile;
}

}  // namespace

std::unique_ptr<Node> LearnerDialogs::Learners() {
    // Room for two rows of tiles and the gap between them. The window height adds three button
    // rows below, so another row of either kind needs its height added here too.
    constexpr float TILES_HEIGHT = 2 * TILE.y + Theme::SPACING;
    DialogFrame frame("LearnersDialog", {WIDTH, 2 * DialogFrame::PADDING + HEADING_ROOM + TILES_HEIGHT +
                                                    Theme::SPACING + 3 * ROW});
    LearnersDialog& dialog = frame.AddDialog<LearnersDialog>();
    frame.Heading(Tr("Learners"));
    dialog.closeButton = frame.AddCloseControl();
    Node& tiles = frame.Window().CreateChild("Tiles");
    tiles.sizeDelta = {INNER, TILES_HEIGHT};
    tiles.anchoredPosition = {0.0f, Top(frame) - TILES_HEIGHT / 2};
    tiles.AddComponent<TileRows>().spacing = Theme::SPACING;
    dialog.tiles = tiles;
    // Made under the window, not under the tiles node, so the container holds nothing but real
    // learners.
    dialog.tileTemplate = LearnerTile(frame.Window());

    const Vector2 bottom = frame.BottomRow();
    // Three buttons and two gaps fill INNER exactly; the outer two are centred one button and one
    // gap either side of the middle.
    const float third = (INNER - 2 * Theme::SPACING) / 3;
    const Vector2 small{third, Theme::BUTTON_HEIGHT}, wide{INNER, Theme::BUTTON_HEIGHT};
    Node& window = frame.Window();
    dialog.newButton =
        Pill(window, "NewButton", Tr("New"), bottom + Vector2{-third - Theme::SPACING, 2 * ROW}, small);
    dialog.changeButton = Pill(window, "ChangeButton", Tr("Change"), bottom + Vector2{0.0f, 2 * ROW}, small);
    dialog.removeButton =
        Pill(window, "RemoveButton", Tr("Remove"), bottom + Vector2{third + Theme::SPACING, 2 * ROW}, small);
    dialog.saveButton =
        Pill(window, "SaveFileButton", Tr("Save this learner to a file"), bottom + Vector2{0.0f, ROW}, wide);
    dialog.fromFileButton = Pill(window, "FromFileButton", Tr("Add a learner from a file"), bottom, wide);
    return frame.Finish();
}

// Both steps cover the same window, and only the name step starts active. Each step owns its own
// main button, so switching the two step nodes switches everything on them.
std::unique_ptr<Node> LearnerDialogs::LearnerEdit() {
    DialogFrame frame("LearnerEditDialog", {WIDTH, 720.0f});
    LearnerEditDialog& dialog = frame.AddDialog<LearnerEditDialog>();
    dialog.title = frame.Heading("");
    dialog.closeButton = frame.AddCloseControl();
    const float top = Top(frame);

    Node& nameStep = Widgets::Stretch(frame.Window().CreateChild("NameStep"));
    dialog.nameStep = nameStep;
    Node& nameFace =
        Widgets::Panel(nameStep, "NameBox", {0, 0}, {INNER - 80.0f, Theme::BUTTON_HEIGHT}, Theme::SURFACE);
    // Panel also returns the face. Its box gets centred anchors and pivot because the y below is
    // measured from the window's centre.
    Node& nameBox = *nameFace.Parent();
    nameBox.anchorMin = nameBox.anchorMax = nameBox.pivot = {0.5f, 0.5f};
    nameBox.anchoredPosition = {0.0f, top - Theme::BUTTON_HEIGHT / 2};
    Node& name =
        Widgets::Stretch(Widgets::Label(nameFace, "LearnerName", "", Theme::HEADING_SIZE, Theme::INK, true));
    name.GetComponent<Text>()->minFontSize = Theme::BODY_SIZE;

    // A few friendly names, for a grown-up who would rather not type one.
    const std::vector<std::string> names = {Tr("Star"), Tr("Tiger"), Tr("Rocket"), Tr("Dolphin")};
    // Each block's y is worked out from the one above it: name box, suggestions, then keys. A
    // change of height in one moves those below it.
    const float suggestionsY = top - Theme::BUTTON_HEIGHT - Theme::SPACING - SUGGESTION.y / 2;
    for (std::size_t i = 0; i < names.size(); ++i) {
        // Four suggestions stand 136 apart at -204, -68, 68 and 204. The 1.5 is half of the last
        // index, so it must change with the number of names.
        const float x = (static_cast<float>(i) - 1.5f) * (SUGGESTION.x + LETTER_GAP * 2);
        Button& button =
            Pill(nameStep, "Suggestion_" + std::to_string(i), names[i], {x, suggestionsY}, SUGGESTION);
        // The translated name is stored beside its button, so the text on the pill and the one the
        // dialog gets are the same.
        dialog.suggestions.push_back({button, names[i]});
    }
    std::vector<std::string> keys;
    for (char letter = 'A'; letter <= 'Z'; ++letter) keys.emplace_back(1, letter);
    keys.emplace_back();  // the erase key
    // 26 letters and the erase key make 27 keys, so at 7 to a row they take four rows, the last
    // with six. The key count, columns, key size and gap have to match those given to Build, or
    // the block is placed for another size.
    const Vector2 block = KeyPadTemplate::Size(keys.size(), 7, LETTER, LETTER_GAP);
    const float keysY = suggestionsY - SUGGESTION.y / 2 - Theme::SPACING - block.y / 2;
    KeyPad& letters = KeyPadTemplate::Build(nameStep, keys, 7, LETTER, {0.0f, keysY}, LETTER_GAP);
    letters.shown = *name.GetComponent<Text>();
    dialog.letters = letters;
    dialog.nextButton = frame.AddButton("NextButton", Tr("Next"), DialogFrame::Role::Main, frame.BottomRow());
    // Moved from the frame into the step so that it hides with it; the picture step's button uses
    // the same bottom row. The parent is moved because it is the box around the face.
    dialog.nextButton->GetNode().Parent()->SetParent(nameStep);

    Node& pictureStep = Widgets::Stretch(frame.Window().CreateChild("PictureStep"));
    dialog.pictureStep = pictureStep;
    const std::vector<std::string> pictures = LearnerPortrait::Pictures();
    const float gap = Theme::SPACING;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        // Pictures fill rows of four from the top left. Picture 5 gets column 1 and row 1: half a
        // step left of the middle, one step below the first row. The window height is fixed at
        // 720, so further rows come closer to the OK button.
        const int column = static_cast<int>(i % 4), row = static_cast<int>(i / 4);
        Node& choice = pictureStep.CreateChild("Picture_" + std::to_string(i));
        choice.sizeDelta = {CHOICE, CHOICE};
        choice.anchoredPosition = {(column - 1.5f) * (CHOICE + gap), top - CHOICE / 2 - row * (CHOICE + gap)};
        Image& hit = Widgets::Fill(choice, Theme::SURFACE, CHOICE / 2);
        // The round fill behind the portrait is the press target; its radius is half the choice's
        // width.
        hit.raycastTarget = true;
        Button& button = choice.AddComponent<Button>();
        button.targetGraphic = hit;
        PortraitTemplate::Build(choice, "Portrait", CHOICE).Show(pictures[i]);
        Node& tick = Widgets::Tick(choice, "Tick", TICK);
        tick.anchorMin = tick.anchorMax = {1.0f, 1.0f};
        tick.anchoredPosition = {-TICK * 0.3f, -TICK * 0.3f};
        // Button, tick and picture stay together in one entry, so the dialog need not look them up
        // by node name.
        dialog.pictures.push_back({button, tick, pictures[i]});
    }
    dialog.okButton =
        frame.AddButton("PictureOkButton", Tr("OK"), DialogFrame::Role::Main, frame.BottomRow());
    dialog.okButton->GetNode().Parent()->SetParent(pictureStep);
    // Hidden only after it is filled, so the dialog opens on the name step.
    pictureStep.SetActive(false);
    return frame.Finish();
}

std::unique_ptr<Node> LearnerDialogs::LearnerFiles() {
    // Each file takes a button and a gap, so MAX_FILES buttons fit with one gap to spare. This
    // holds only while the layout's spacing below equals the gap counted in ROW.
    constexpr float COLUMN = LearnerFilesDialog::MAX_FILES * ROW;
    DialogFrame frame("LearnerFilesDialog", {WIDTH, 2 * DialogFrame::PADDING + HEADING_ROOM + COLUMN});
    LearnerFilesDialog& dialog = frame.AddDialog<LearnerFilesDialog>();
    Text& heading = frame.Heading(Tr("Add a learner from a file"));
    heading.fontSize = Theme::BODY_SIZE;
    dialog.closeButton = frame.AddCloseControl();
    Node& column = frame.Window().CreateChild("Files");
    column.sizeDelta = {INNER, COLUMN};
    column.anchoredPosition = {0.0f, Top(frame) - COLUMN / 2};
    VerticalLayoutGroup& layout = column.AddComponent<VerticalLayoutGroup>();
    layout.spacing = Theme::SPACING;
    layout.childAlignment = TextAnchor::UpperCenter;
    dialog.files = column;
    Button& file = Pill(frame.Window(), "LearnerFile", "", {}, {INNER, Theme::BUTTON_HEIGHT});
    // The box, not the face, is hidden and kept as the template, since it carries the pill's size.
    // Its position is left at zero because the column's layout group places the copies.
    file.GetNode().Parent()->SetActive(false);
    dialog.fileTemplate = *file.GetNode().Parent();
    return frame.Finish();
}

}  // namespace Orvane
