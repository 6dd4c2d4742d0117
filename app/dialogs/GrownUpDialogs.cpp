/*
 * Builds the node trees of the gate in front of the grown-ups' settings and of the settings dialog
 * itself. Each public function starts a DialogFrame, attaches the dialog component, adds the
 * controls while storing references to them in that component's fields, and hands the tree over
 * with Finish. The templates only lay out and bind: nothing here reacts to a press or moves from
 * one step to the next. Positions count from the centre with y upwards, so the layout sums work
 * with half heights.
 */
#include "app/dialogs/GrownUpDialogs.h"

#include "app/Theme.h"
#include "app/Widgets.h"
#include "app/dialogs/DialogFrame.h"
#include "app/dialogs/KeyPadTemplate.h"
#include "platform/services/Translation.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "screens/GrownUpsDialog.h"
#include "shell/GrownUpGate.h"
#include "shell/HoldButton.h"
#include "shell/KeyPad.h"

#include <string>
#include <vector>

namespace Orvane {
namespace {

constexpr Vector2 GATE_WINDOW{DialogFrame::MAX_WINDOW_WIDTH, 720.0f};
constexpr float HOLD = 200.0f;  // the hold button's ring across
constexpr float RING = 22.0f;   // the ring's width round the button
constexpr Vector2 KEY{120.0f, 72.0f};
constexpr float KEYS_Y = -100.0f;  // the keypad block's centre
constexpr Vector2 ANSWER{260.0f, 72.0f};
// The pitch of one settings row. The window's height and the offset of each button both use it, so
// they stay in step when the theme changes.
constexpr float ROW = Theme::BUTTON_HEIGHT + Theme::SPACING;
constexpr float SETTING_WIDTH = 420.0f;

// Both steps fill the same window, one over the other, so just one may be active at a time; Gate
// starts with the hold step shown and the question step hidden.
Node& Step(Node& window, std::string name, bool shown) {
    Node& step = Widgets::Stretch(window.CreateChild(std::move(name)));
    step.SetActive(shown);
    return step;
}

// A disc that fills clockwise round the pressable face while it is held.
HoldButton& AddHoldButton(Node& step, Vector2 at) {
    Node& holder = step.CreateChild("Hold");
    holder.sizeDelta = {HOLD, HOLD};
    holder.anchoredPosition = at;
    // Track, ring and face share one centre and are created from back to front; the smaller face
    // leaves a band RING wide in which the ring's fill can be seen.
    Widgets::Fill(Widgets::Stretch(holder.CreateChild("HoldTrack")), Theme::DISABLED, HOLD / 2);
    Image& ring = Widgets::Fill(Widgets::Stretch(holder.CreateChild("HoldRing")), Theme::ACCENT, HOLD / 2);
    ring.fillMethod = Image::FillMethod::Radial360;
    ring.fillAmount = 0.0f;
    Node& face = Widgets::Stretch(holder.CreateChild("HoldButton"));
    // A negative size insets the stretched face: 200 - 2 * 22 = 156 across. The disc's corner
    // radius of 100 - 22 = 78 is half of that, which keeps it round.
    face.sizeDelta = {-2 * RING, -2 * RING};
    Image& disc = Widgets::Fill(face, Theme::PRIMARY, HOLD / 2 - RING);
    disc.raycastTarget = true;
    Widgets::Picture(face, "Icon", "hand", {HOLD * 0.45f, HOLD * 0.45f});
    HoldButton& hold = face.AddComponent<HoldButton>();
    hold.ring = ring;
    return hold;
}

// A pill button SETTING_WIDTH wide, `row` rows above the bottom one; returns its label.
Text& SettingButton(const DialogFrame& frame, std::string name, std::string label, int row,
                    Ref<Button>& button) {
    Button& pressed = frame.AddButton(std::move(name), std::move(label), DialogFrame::Role::Normal,
                                      frame.BottomRow() + Vector2{0.0f, row * ROW});
    // The size goes on the outer node of the pill, the parent of the one that carries the Button,
    // as for the OK key in Gate.
    pressed.GetNode().Parent()->sizeDelta = {SETTING_WIDTH, Theme::BUTTON_HEIGHT};
    Text& text = *pressed.GetNode().FindDescendant("Label")->GetComponent<Text>();
    text.fontSize = Theme::CAPTION_SIZE;
    button = pressed;
    return text;
}

}  // namespace

std::unique_ptr<Node> GrownUpDialogs::Gate() {
    DialogFrame frame("GrownUpGate", GATE_WINDOW);
    GrownUpGate& gate = frame.AddDialog<GrownUpGate>();
    frame.Heading(Tr("For grown-ups"));
    gate.closeButton = frame.AddCloseControl();
    // The lower edge of the heading's band: half the window, 360, less the padding and one and a
    // half heading heights. The texts of both steps hang from it.
    const float top = GATE_WINDOW.y / 2 - DialogFrame::PADDING - Theme::HEADING_SIZE * 1.5f;

    Node& holdStep = Step(frame.Window(), "HoldStep", true);
    gate.holdStep = holdStep;
    Node& holdText = Widgets::Label(holdStep, "Message", Tr("Hold the button for three seconds."),
                                    Theme::BODY_SIZE, Theme::INK);
    holdText.sizeDelta = {GATE_WINDOW.x - 2 * DialogFrame::PADDING, Theme::BODY_SIZE * 3.0f};
    holdText.anchoredPosition = {0.0f, top - Theme::BODY_SIZE * 2.0f};
    holdText.GetComponent<Text>()->wrap = true;
    gate.hold = AddHoldButton(holdStep, {0.0f, -40.0f});

    Node& questionStep = Step(frame.Window(), "QuestionStep", false);
    gate.questionStep = questionStep;
    Node& question = Widgets::Label(questionStep, "Question", "", Theme::BODY_SIZE, Theme::INK, true);
    question.sizeDelta = {GATE_WINDOW.x - 2 * DialogFrame::PADDING, Theme::BODY_SIZE * 2.6f};
    question.anchoredPosition = {0.0f, top - Theme::BODY_SIZE * 1.4f};
    Text& questionText = *question.GetComponent<Text>();
    questionText.wrap = true;
    questionText.minFontSize = Theme::CAPTION_SIZE;
    gate.questionText = questionText;
    Node& answer = Widgets::Panel(questionStep, "AnswerBox", {0, 0}, ANSWER, Theme::SURFACE);
    Node& answerBox = *answer.Parent();
    answerBox.anchorMin = answerBox.anchorMax = answerBox.pivot = {0.5f, 0.5f};
    // Stacks the answer box on the keypad. Twelve places in three columns are 4 * 72 + 3 * 10 =
    // 318 high, so the block's top is at -100 + 159 = 59 and the box's centre lies SPACING + 36
    // above that.
    answerBox.anchoredPosition = {
        0.0f, KEYS_Y + KeyPadTemplate::Size(12, 3, KEY).y / 2 + Theme::SPACING + ANSWER.y / 2};
    Node& shown =
        Widgets::Stretch(Widgets::Label(answer, "Answer", "", Theme::HEADING_SIZE, Theme::INK, true));

    // The empty text makes the erase key. Eleven keys leave the twelfth place of the block free
    // for OK, which is bound to the gate and not to the KeyPad.
    const std::vector<std::string> keys = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "", "0"};
    KeyPad& keypad = KeyPadTemplate::Build(questionStep, keys, 3, KEY, {0.0f, KEYS_Y});
    keypad.shown = *shown.GetComponent<Text>();
    keypad.maxLength = 3;
    gate.keypad = keypad;
    // OK takes the keypad's last place, beside the 0.
    Node& ok = Widgets::PillButton(questionStep, "GateOkButton", Tr("OK"), Theme::ACCENT, Theme::INK);
    Node& okBox = *ok.Parent();
    okBox.sizeDelta = KEY;
    const Vector2 block = KeyPadTemplate::Size(keys.size(), 3, KEY);
    // The place a twelfth key would get from Build: x = 190 - 60 = 130 and y = -100 - 159 + 36 =
    // -223. This holds only while the keys stop one short of a full last row.
    okBox.anchoredPosition = {block.x / 2 - KEY.x / 2, KEYS_Y - block.y / 2 + KEY.y / 2};
    gate.okButton = *ok.GetComponent<Button>();
    return frame.Finish();
}

std::unique_ptr<Node> GrownUpDialogs::GrownUps() {
    // The heading over five rows of buttons.
    constexpr int ROWS = 5;
    // The row numbers passed below run from ROWS - 1 at the top to 0 at the bottom, so another
    // button needs a higher ROWS as well, or the top one runs into the heading.
    constexpr float HEIGHT =
        2 * DialogFrame::PADDING + Theme::HEADING_SIZE * 1.5f + Theme::SPACING + ROWS * ROW;
    DialogFrame frame("GrownUpsDialog", {DialogFrame::MAX_WINDOW_WIDTH, HEIGHT});
    GrownUpsDialog& dialog = frame.AddDialog<GrownUpsDialog>();
    frame.Heading(Tr("For grown-ups"));
    dialog.closeButton = frame.AddCloseControl();
    // These three labels start empty and their Text is kept so that the dialog can write them; the
    // two buttons after them have fixed labels, so the returned Text is dropped.
    dialog.countdownText = SettingButton(frame, "CountdownButton", "", 4, dialog.countdownButton);
    dialog.videoText = SettingButton(frame, "VideoToggle", "", 3, dialog.videoButton);
    dialog.giftText = SettingButton(frame, "GiftToggle", "", 2, dialog.giftButton);
    SettingButton(frame, "LearnersButton", Tr("Learners"), 1, dialog.learnersButton);
    SettingButton(frame, "ReportButton", Tr("Report"), 0, dialog.reportButton);
    return frame.Finish();
}

}  // namespace Orvane
