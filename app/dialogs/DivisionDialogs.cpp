/*
 * Builds the two dialogs that ask how division is written. Both start with Frame for the heading,
 * question and close control, then call AddOption once for each form of division, which draws an
 * example on a pressable card. The settings use a taller window with rows of buttons below the
 * cards, while the first-choice dialog drops the ticks. Each builder copies the resulting buttons
 * into its dialog component and ends with Finish, which adds a speaker for the heading and
 * question.
 */
#include "app/dialogs/DivisionDialogs.h"

#include "app/Theme.h"
#include "app/Widgets.h"
#include "app/dialogs/DialogFrame.h"
#include "app/dialogs/DivisionExamples.h"
#include "platform/services/Translation.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "screens/DivOptionDialog.h"
#include "screens/SettingDialog.h"

#include <algorithm>
#include <string>

namespace Orvane {
namespace {

constexpr Vector2 WINDOW{520.0f, 440.0f};
// Two cards and their gap take 2 * 216 + 24 = 456, exactly the window's 520 less the padding of 32
// on each side. Widening a card or the gap needs a wider window.
constexpr Vector2 CARD{216.0f, 240.0f};
constexpr float CARD_GAP = 24.0f;
// The settings add three rows of buttons under the cards: the way to the
// grown-ups' settings, the learner's writing, and the language with reading aloud.
constexpr float BUTTON_ROW = Theme::BUTTON_HEIGHT + Theme::SPACING;
// The three rows added here must match the lift of three rows passed to AddOption in Settings, or
// the cards would run into the buttons or the question.
constexpr Vector2 SETTINGS_WINDOW{WINDOW.x, WINDOW.y + 3.0f * BUTTON_ROW};
constexpr float GROWN_UPS_WIDTH = 400.0f;
// The examples are drawn for this height (the bracket form's six rows) and shrink to the card's.
constexpr float EXAMPLE_HEIGHT = 236.0f;
// 240 - 70 = 170 units for the drawing; the rest of the card goes to the caption and the margins.
constexpr float EXAMPLE_ROOM = CARD.y - 70.0f;
constexpr float BORDER = 4.0f;
constexpr float TICK = 56.0f;

// References into the template's tree, good only while those nodes exist.
struct Option {
    Button& button;
    Node& tick;
};

// A white card outlined in the pressable blue, the example drawn on it, its
// name underneath in small print for the grown-ups, and a tick on its corner.
Option AddOption(const DialogFrame& frame, int type, void (*draw)(Node&), std::string caption,
                 float lift = 0.0f) {
    // Type 0 goes left and any other type right, with centres at -120 and 120.
    const float x = (type == 0 ? -1.0f : 1.0f) * (CARD.x + CARD_GAP) / 2;
    Node& card = frame.Window().CreateChild("DivOption" + std::to_string(type));
    card.sizeDelta = CARD;
    // Measured up from the window's bottom edge: in the 440-high window the centre is at -220 + 32
    // + 120 = -68. In Settings the window grows by three rows and the lift is three rows, so the
    // cards keep their distance from the heading.
    card.anchoredPosition = {x, -frame.WindowSize().y / 2 + DialogFrame::PADDING + CARD.y / 2 + lift};
    Node& shadow = Widgets::Stretch(card.CreateChild("Shadow"));
    shadow.anchoredPosition = {0.0f, -Theme::SHADOW_OFFSET};
    Widgets::Fill(shadow, Theme::SHADOW, Theme::BOX_RADIUS + BORDER);
    Node& face = Widgets::Stretch(card.CreateChild("Face"));
    Image& outline = Widgets::Fill(face, Theme::PRIMARY, Theme::BOX_RADIUS + BORDER);
    // The outline is the button's graphic, so it has to take the presses for the card.
    outline.raycastTarget = true;
    Button& button = face.AddComponent<Button>();
    button.targetGraphic = outline;
    button.pressedColor = {0.85f, 0.85f, 0.85f, 1.0f};
    Node& paper = Widgets::Stretch(face.CreateChild("Paper"));
    // On a stretched node a negative sizeDelta is an inset: -8 leaves 4 units of outline on each
    // side. The paper's radius is smaller by the same 4, which keeps the outline even round the
    // corners.
    paper.sizeDelta = {-2 * BORDER, -2 * BORDER};
    Widgets::Fill(paper, Theme::SURFACE, Theme::BOX_RADIUS);

    Node& example = paper.CreateChild("Example");
    example.sizeDelta = {CARD.x - 2 * Theme::SPACING, EXAMPLE_ROOM};
    example.anchoredPosition = {0.0f, 22.0f};
    // 170 / 236 is about 0.72. The cap of 1 keeps a drawing from being enlarged should the card
    // ever have more room than it needs.
    const float shrink = std::min(1.0f, EXAMPLE_ROOM / EXAMPLE_HEIGHT);
    example.localScale = {shrink, shrink};
    draw(example);
    Node& name =
        Widgets::Label(paper, "Caption", std::move(caption), Theme::CAPTION_SIZE, Theme::INK_SOFT, true);
    name.sizeDelta = {CARD.x - 2 * BORDER, Theme::CAPTION_SIZE * 1.5f};
    // At -120 + 30 = -90, below the example, whose 170 units centred at 22 reach down to -63.
    name.anchoredPosition = {0.0f, -CARD.y / 2 + 30.0f};

    // Hung on the card and not on the paper, so it can stand out past the corner: by 28 - 16.8 =
    // 11.2 units, less than half of the gap of 24 between the cards.
    Node& tick = Widgets::Tick(card, "Tick" + std::to_string(type), TICK);
    tick.anchorMin = tick.anchorMax = {1.0f, 1.0f};
    tick.anchoredPosition = {-TICK * 0.3f, -TICK * 0.3f};
    return {button, tick};
}

// D needs a closeButton besides what DialogFrame::Wire sets.
template <class D>
D& Frame(DialogFrame& frame, std::string title, std::string question) {
    D& dialog = frame.AddDialog<D>();
    frame.Heading(std::move(title));
    // Repeats the 1.5 of DialogFrame's heading height, so the two must change together. The
    // question's box then runs from 0.2 to 1.8 times BODY_SIZE below the heading.
    const float headingBottom = frame.WindowSize().y / 2 - DialogFrame::PADDING - Theme::HEADING_SIZE * 1.5f;
    frame.Message(std::move(question), headingBottom - Theme::BODY_SIZE, Theme::BODY_SIZE * 1.6f);
    dialog.closeButton = frame.AddCloseControl();
    return dialog;
}

}  // namespace

std::unique_ptr<Node> DivisionDialogs::Settings() {
    DialogFrame frame("SettingDialog", SETTINGS_WINDOW);
    SettingDialog& dialog = Frame<SettingDialog>(frame, Tr("Settings"), Tr("How do you write division?"));
    Option longForm = AddOption(frame, 0, DivisionExamples::LongDivision, Tr("Long"), 3.0f * BUTTON_ROW);
    Option bracket = AddOption(frame, 1, DivisionExamples::BracketDivision, Tr("Bracket"), 3.0f * BUTTON_ROW);
    dialog.divButton0 = longForm.button;
    dialog.divButton1 = bracket.button;
    dialog.tickDiv0 = longForm.tick;
    dialog.tickDiv1 = bracket.tick;
    DialogFrame::ButtonPair writing =
        frame.AddButtonPair("TeachButton", Tr("Teach my writing"), DialogFrame::Role::Normal, "ForgetButton",
                            Tr("Forget my writing"), DialogFrame::Role::Normal);
    DialogFrame::ButtonPair voice = frame.AddButtonPair("LanguageButton", "", DialogFrame::Role::Normal,
                                                        "ReadAloudToggle", "", DialogFrame::Role::Normal);
    // AddButtonPair places both pairs on the bottom row, one on top of the other, until this loop
    // lifts the writing pair. The position changes on the parent, since the button sits on the
    // face.
    for (Button* button : {&writing.left, &writing.right, &voice.left, &voice.right}) {
        button->GetNode().FindDescendant("Label")->GetComponent<Text>()->fontSize = Theme::CAPTION_SIZE;
        // The writing row sits above the row of the language and reading aloud.
        if (button == &writing.left || button == &writing.right)
            button->GetNode().Parent()->anchoredPosition.y += BUTTON_ROW;
    }
    dialog.teachButton = writing.left;
    dialog.forgetButton = writing.right;
    dialog.languageButton = voice.left;
    // The dialog gets the label as well as the button here, unlike for the writing row, so it can
    // reach the wording of these two.
    dialog.languageText = *voice.left.GetNode().FindDescendant("Label")->GetComponent<Text>();
    dialog.readAloudButton = voice.right;
    dialog.readAloudText = *voice.right.GetNode().FindDescendant("Label")->GetComponent<Text>();
    // Two rows up, just above the writing row.
    Button& grownUps = frame.AddButton("GrownUpsButton", Tr("For grown-ups"), DialogFrame::Role::Normal,
                                       frame.BottomRow() + Vector2{0.0f, 2.0f * BUTTON_ROW});
    // Replaces the width set by AddButton; the centre stays where it was.
    grownUps.GetNode().Parent()->sizeDelta = {GROWN_UPS_WIDTH, Theme::BUTTON_HEIGHT};
    dialog.grownUpsButton = grownUps;
    return frame.Finish();
}

// The same cards without ticks: nothing is chosen yet.
std::unique_ptr<Node> DivisionDialogs::DivOption() {
    DialogFrame frame("DivOptionDialog", WINDOW);
    DivOptionDialog& dialog = Frame<DivOptionDialog>(frame, Tr("Division"), Tr("Which way do you write it?"));
    Option longForm = AddOption(frame, 0, DivisionExamples::LongDivision, Tr("Long"));
    Option bracket = AddOption(frame, 1, DivisionExamples::BracketDivision, Tr("Bracket"));
    // The dialog component is given no reference to the ticks, so they can go. Option::tick must
    // not be used after this.
    Destroy(longForm.tick);
    Destroy(bracket.tick);
    dialog.divButton0 = longForm.button;
    dialog.divButton1 = bracket.button;
    return frame.Finish();
}

}  // namespace Orvane
