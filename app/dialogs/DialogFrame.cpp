/*
 * Builds the node tree of one dialog template and hands it over. The constructor lays down the
 * root with its overlay, then a fitting node that holds the window with its shadow, panel and
 * animator; the other methods hang labels and buttons on that window, placed from the stored
 * window size. AddDialog goes through Wire to give the dialog component the animator and overlay
 * made here. Finish comes last: it may add a speaker, and it gives the root away, after which Root
 * and AddDialog have no tree to work on.
 */
#include "app/dialogs/DialogFrame.h"

#include "app/Theme.h"
#include "app/Widgets.h"
#include "platform/scene/Animator.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/VerticalLayoutGroup.h"
#include "shell/Dialog.h"
#include "shell/DialogAnimationEvent.h"
#include "shell/ReadAloudButton.h"

#include <algorithm>

namespace Orvane {
namespace {

// Shared by Heading and AddTexts, so a title gets the same height either way.
constexpr float HEADING_HEIGHT = Theme::HEADING_SIZE * 1.5f;

// Hidden -> Show -> Shown on "show"; Shown or still showing -> Hide -> Closed
// on "hide". A "hide" while already hiding changes nothing.
void AddWindowAnimator(Node& window) {
    const Vector2 hidden{DialogFrame::HIDDEN_SCALE, DialogFrame::HIDDEN_SCALE};
    const Vector2 full{1.0f, 1.0f};
    Animator& animator = window.AddComponent<Animator>();
    animator.AddState("Hidden", AnimatorClip().Scale(hidden, hidden, 0.0f).Opacity(0.0f, 0.0f, 0.0f));
    // The fade ends at 0.3 * 0.6 = 0.18 s while the scale runs on to 0.3 s, so the window settles
    // at full opacity.
    animator.AddState("Show",
                      AnimatorClip()
                          .Scale(hidden, full, DialogFrame::SHOW_SECONDS, Ease::OutBack)
                          .Opacity(0.0f, 1.0f, DialogFrame::SHOW_SECONDS * 0.6f, Ease::OutSine),
                      "Shown");
    animator.AddState("Shown", {});
    animator.AddState("Hide",
                      AnimatorClip()
                          .Scale(full, hidden, DialogFrame::HIDE_SECONDS, Ease::InSine)
                          .Opacity(1.0f, 0.0f, DialogFrame::HIDE_SECONDS, Ease::InSine),
                      "Closed");
    animator.AddState("Closed", AnimatorClip().Opacity(0.0f, 0.0f, 0.0f));
    animator.AddTrigger(Dialog::SHOW_TRIGGER, "", "Show");
    // A trigger belongs to one source state, so hiding is registered twice: without this one, a
    // hide that arrives during the 0.3 s of Show would find no transition.
    animator.AddTrigger(Dialog::HIDE_TRIGGER, "Show", "Hide");
    animator.AddTrigger(Dialog::HIDE_TRIGGER, "Shown", "Hide");
    window.AddComponent<DialogAnimationEvent>();
}

}  // namespace

DialogFrame::DialogFrame(std::string name, Vector2 windowSize)
    : root_(std::make_unique<Node>(std::move(name))),
      windowSize_(std::min(windowSize.x, MAX_WINDOW_WIDTH), windowSize.y) {
    Widgets::Stretch(*root_);
    // A child of the root, not of the window, so the window's scaling and fading leave the overlay
    // alone.
    overlay_ = &Widgets::Stretch(root_->CreateChild("Overlay"));
    // Catches every press outside the window, so nothing behind reacts.
    overlay_->AddComponent<Image>().color = {0.0f, 0.0f, 0.0f, 0.0f};

    // The window keeps its size in units; on a screen too low or narrow for it
    // (a phone held sideways) the node between scales it down whole, so no button is off screen.
    // Across, the corner controls stand out of the window: a 320-px window is narrower than both.
    Node& fit =
        Widgets::Fit(*root_, windowSize_ + Vector2{2 * CORNER_OUTSET, Theme::SHADOW_OFFSET}, FIT_MARGIN);
    // The animator scales this node and the fit scales its parent, so neither overwrites the other
    // and the two multiply: a fit of 0.8 with the hidden scale of 0.85 shows the window at 0.68.
    window_ = &fit.CreateChild("Window");
    window_->sizeDelta = windowSize_;
    Node& shadow = Widgets::Stretch(window_->CreateChild("Shadow"));
    shadow.anchoredPosition = {0.0f, -Theme::SHADOW_OFFSET};
    Image& shadowImage = shadow.AddComponent<Image>();
    shadowImage.color = Theme::SHADOW;
    shadowImage.cornerRadius = Theme::PANEL_RADIUS;
    // The shadow sticks out below the window by SHADOW_OFFSET; as it takes no presses, that strip
    // still belongs to the overlay.
    shadowImage.raycastTarget = false;
    Image& panel = Widgets::Stretch(window_->CreateChild("Panel")).AddComponent<Image>();
    panel.color = Theme::SURFACE;
    panel.cornerRadius = Theme::PANEL_RADIUS;
    AddWindowAnimator(*window_);
}

// Reuses the normal construction and then undoes the card look. WindowSize() stays {0, 0}, so the
// methods that compute from it don't suit this form: Heading would get a width of 0 - 2 * 32 =
// -64.
DialogFrame DialogFrame::FullScreen(std::string name) {
    DialogFrame frame(std::move(name), {0.0f, 0.0f});  // nothing to fit: the content stretches
    Widgets::Stretch(*frame.window_);
    // The names here and below must match those given in the constructor, as the results of Find
    // are used without a check.
    Destroy(*frame.window_->Find("Shadow"));
    Image& panel = *frame.window_->Find("Panel")->GetComponent<Image>();
    panel.color = Theme::BACKGROUND;
    panel.cornerRadius = 0.0f;
    // The nodes live on the heap, so overlay_ and window_ still point to them when the frame
    // itself is moved.
    return frame;
}

// Relies on the constructor having added both components; neither lookup is checked for null.
void DialogFrame::Wire(Dialog& dialog) const {
    dialog.anim = *window_->GetComponent<Animator>();
    dialog.overlay = *overlay_->GetComponent<Image>();
}

Text& DialogFrame::Heading(std::string text) const {
    // Finish finds the label by the name "Title", so renaming it would leave the heading out of
    // the automatic speaker.
    Node& node = Widgets::Label(*window_, "Title", std::move(text), Theme::HEADING_SIZE, Theme::INK, true);
    node.sizeDelta = {windowSize_.x - 2 * PADDING, HEADING_HEIGHT};
    // Puts the top edge of the box PADDING below the window's top: in a window 340 high that edge
    // is at 170 - 32 = 138, and the centre lies half a heading lower.
    node.anchoredPosition = {0.0f, windowSize_.y / 2 - PADDING - HEADING_HEIGHT / 2};
    return *node.GetComponent<Text>();
}

Text& DialogFrame::Message(std::string text, float y, float height) const {
    Node& node = Widgets::Label(*window_, "Message", std::move(text), Theme::BODY_SIZE, Theme::INK);
    // A window 520 wide leaves 520 - 2 * 32 = 456 for the text.
    node.sizeDelta = {windowSize_.x - 2 * PADDING, height};
    node.anchoredPosition = {0.0f, y};
    Text& label = *node.GetComponent<Text>();
    label.wrap = true;
    return label;
}

DialogFrame::Texts DialogFrame::AddTexts(std::string title, std::string message) const {
    // The column runs from PADDING below the window's top down to SPACING above the top edge of
    // the bottom row. For a height of 340, top is 138 and bottom is -138 + BUTTON_HEIGHT +
    // SPACING, so a taller button takes its extra height from the texts.
    const float top = windowSize_.y / 2 - PADDING;
    const float bottom = BottomRow().y + Theme::BUTTON_HEIGHT / 2 + Theme::SPACING;
    Node& column = window_->CreateChild("Texts");
    column.sizeDelta = {windowSize_.x - 2 * PADDING, top - bottom};
    column.anchoredPosition = {0.0f, (top + bottom) / 2};
    VerticalLayoutGroup& layout = column.AddComponent<VerticalLayoutGroup>();
    layout.childAlignment = TextAnchor::MiddleCenter;
    layout.spacing = Theme::SPACING / 2;

    Node& heading = Widgets::Label(column, "Title", std::move(title), Theme::HEADING_SIZE, Theme::INK, true);
    heading.sizeDelta = {column.sizeDelta.x, HEADING_HEIGHT};
    Node& body = Widgets::Label(column, "Message", std::move(message), Theme::BODY_SIZE, Theme::INK);
    // Three lines at 1.2 times the font size, fixed whatever the text's length.
    body.sizeDelta = {column.sizeDelta.x, Theme::BODY_SIZE * 1.2f * 3};
    Text& messageText = *body.GetComponent<Text>();
    messageText.wrap = true;
    return {*heading.GetComponent<Text>(), messageText};
}

Button& DialogFrame::AddButton(std::string name, std::string label, Role role, Vector2 centre) const {
    const bool main = role == Role::Main;
    Node& face =
        Widgets::PillButton(*window_, std::move(name), std::move(label),
                            main ? Theme::ACCENT : Theme::PRIMARY, main ? Theme::INK : Theme::ON_PRIMARY);
    // The face is what callers get, but size and position belong to its parent. Code that moves or
    // widens a button later must do so through Parent() too.
    Node& container = *face.Parent();
    container.sizeDelta = {BUTTON_WIDTH, Theme::BUTTON_HEIGHT};
    container.anchoredPosition = centre;
    return *face.GetComponent<Button>();
}

DialogFrame::ButtonPair DialogFrame::AddButtonPair(std::string leftName, std::string leftLabel, Role leftRole,
                                                   std::string rightName, std::string rightLabel,
                                                   Role rightRole) const {
    // Half a button plus half the gap on each side of the middle sets the centres BUTTON_WIDTH +
    // BUTTON_GAP apart, which leaves exactly BUTTON_GAP between the edges.
    const float offset = (BUTTON_WIDTH + BUTTON_GAP) / 2;
    const Vector2 row = BottomRow();
    Button& left = AddButton(std::move(leftName), std::move(leftLabel), leftRole, {row.x - offset, row.y});
    Button& right =
        AddButton(std::move(rightName), std::move(rightLabel), rightRole, {row.x + offset, row.y});
    return {left, right};
}

// Half outside the corner, so it never crowds the heading.
Button& DialogFrame::AddCloseControl() const {
    Node& face = Widgets::IconButton(*window_, "CloseButton", "close", Theme::SURFACE);
    Node& container = *face.Parent();
    // Anchored to the corner instead of placed by windowSize_, so the control stays there in a
    // full-screen window as well.
    container.anchorMin = container.anchorMax = {1.0f, 1.0f};
    container.anchoredPosition = {-CORNER_INSET, -CORNER_INSET};
    Node& icon = *face.Find("Icon");
    icon.sizeDelta = {0.0f, 0.0f};
    return *face.GetComponent<Button>();
}

// The button's lower edge ends up PADDING above the window's bottom: for a height of 340 that is
// -170 + 32 = -138, and the centre is half a button higher.
Vector2 DialogFrame::BottomRow() const {
    return {0.0f, -windowSize_.y / 2 + PADDING + Theme::BUTTON_HEIGHT / 2};
}

ReadAloudButton& DialogFrame::AddSpeaker(std::vector<Text*> texts) const {
    Node& face = Widgets::IconButton(*window_, "SpeakButton", "speak", Theme::PRIMARY);
    Node& container = *face.Parent();
    container.anchorMin = container.anchorMax = {0.0f, 1.0f};
    container.anchoredPosition = {CORNER_INSET, -CORNER_INSET};
    ReadAloudButton& speaker = face.AddComponent<ReadAloudButton>();
    speaker.button = *face.GetComponent<Button>();
    // Keeps the order of the list. Each pointer is dereferenced, so the list must not hold null.
    for (Text* text : texts) speaker.texts.push_back(*text);
    return speaker;
}

// Call once, after all contents are added: the search for texts sees just what is on the window by
// now.
std::unique_ptr<Node> DialogFrame::Finish() {
    if (!window_->GetComponentInChildren<ReadAloudButton>()) {
        std::vector<Text*> texts;
        // Searches the whole subtree because AddTexts puts its labels one level deeper, under
        // "Texts". A missing label is skipped, and with neither present no speaker is added.
        for (const char* name : {"Title", "Message"})
            if (Node* label = window_->FindDescendant(name))
                if (Text* text = label->GetComponent<Text>()) texts.push_back(text);
        if (!texts.empty()) AddSpeaker(std::move(texts));
    }
    root_->SetActive(false);
    // Leaves root_ null. References to buttons and texts handed out earlier stay good for as long
    // as the caller keeps the tree.
    return std::move(root_);
}

}  // namespace Orvane
