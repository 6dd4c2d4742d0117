#pragma once

#include "app/Theme.h"
#include "platform/core/Vector2.h"
#include "platform/scene/Node.h"

#include <memory>
#include <string>
#include <vector>

namespace Orvane {

class Button;
class Dialog;
class ReadAloudButton;
class Text;

// Builds a dialog template in the house style: a full-screen root (inactive,
// as every dialog template) holding the dimming overlay and the window, a
// white rounded card that scales and fades in and out. Place the dialog's
// contents on Window() in its own units (origin at the centre, y up), then
// take the tree with Finish():
//
//   DialogFrame frame("OkDialog", {520.0f, 340.0f});
//   OkDialog& dialog = frame.AddDialog<OkDialog>();
//   dialog.title = frame.Heading("Well done!");
//   dialog.okButton = frame.AddButton("OkButton", "OK", DialogFrame::Role::Main, frame.BottomRow());
//   return frame.Finish();
class DialogFrame {
public:
    // A button's weight on the dialog: the main action is orange, others blue.
    enum class Role { Main, Normal };
    struct ButtonPair {
        Button& left;
        Button& right;
    };
    struct Texts {
        Text& title;
        Text& message;
    };

    static constexpr float SHOW_SECONDS = 0.3f;
    static constexpr float HIDE_SECONDS = 0.25f;
    static constexpr float HIDDEN_SCALE = 0.85f;
    static constexpr float PADDING = 32.0f;
    // The round controls on a window's top corners (close, speaker) sit this far in from the corner
    // and stand out past the window's edges by CORNER_OUTSET.
    static constexpr float CORNER_INSET = Theme::ICON_BUTTON * 0.35f;
    static constexpr float CORNER_OUTSET = Theme::ICON_BUTTON / 2 - CORNER_INSET;
    // The least room kept above and below a window that a screen is too low for.
    static constexpr float FIT_MARGIN = Theme::ICON_BUTTON / 2;
    static constexpr float BUTTON_WIDTH = Theme::BUTTON_MIN_WIDTH;
    static constexpr float BUTTON_GAP = Theme::SPACING;
    // Two buttons, their gap and 24 on each side. A phone held upright is 585
    // units across at the smallest canvas scale, which leaves 20 each side.
    static constexpr float MAX_WINDOW_WIDTH = 2 * BUTTON_WIDTH + BUTTON_GAP + 48.0f;

    // A window wider than MAX_WINDOW_WIDTH is cut to it.
    DialogFrame(std::string name, Vector2 windowSize);
    // A window that fills the screen on the screen's background, for a dialog
    // that is a whole screen; its contents are placed by anchors.
    static DialogFrame FullScreen(std::string name);

    Node& Root() const { return *root_; }
    Node& Window() const { return *window_; }
    Vector2 WindowSize() const { return windowSize_; }

    // Adds the dialog component to the root with its animator and overlay set.
    template <class D>
    D& AddDialog() {
        D& dialog = root_->AddComponent<D>();
        Wire(dialog);
        return dialog;
    }

    // The heading along the top of the window.
    Text& Heading(std::string text) const;
    // Body text, centred and wrapped in the window's width less the padding,
    // in a box `height` high whose centre is `y` above the window's centre.
    Text& Message(std::string text, float y, float height) const;
    // A heading over a message of up to three lines, centred together in the
    // space above the bottom row; an inactive label (an empty one, as the
    // dialog controller leaves it) takes no room.
    Texts AddTexts(std::string title, std::string message) const;
    // A pill button BUTTON_WIDTH wide centred at `centre`; returns its face.
    Button& AddButton(std::string name, std::string label, Role role, Vector2 centre) const;
    // Two buttons side by side on the bottom row.
    ButtonPair AddButtonPair(std::string leftName, std::string leftLabel, Role leftRole,
                             std::string rightName, std::string rightLabel, Role rightRole) const;
    // The round close control ("CloseButton") on the window's top-right corner.
    Button& AddCloseControl() const;
    // The speaker control ("SpeakButton") on the window's top-left corner: it
    // says the texts again, and the dialog says them as it opens. Finish adds
    // one for the heading and message when none was added.
    ReadAloudButton& AddSpeaker(std::vector<Text*> texts) const;
    // The centre of the bottom button row, in window units.
    Vector2 BottomRow() const;

    std::unique_ptr<Node> Finish();

private:
    void Wire(Dialog& dialog) const;

    std::unique_ptr<Node> root_;
    Node* overlay_ = nullptr;
    Node* window_ = nullptr;
    Vector2 windowSize_;
};

}  // namespace Orvane
