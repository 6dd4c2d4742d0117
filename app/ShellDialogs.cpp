/*
 * Builds three dialog templates, each a detached tree made with a DialogFrame and owned by the
 * caller. Question holds what the two yes-no dialogs share, and Ok follows the same steps with a
 * single button. The dialog component's fields refer to its title, message and buttons, so texts
 * left empty here can be filled in through them.
 */
#include "app/ShellDialogs.h"

#include "app/DialogFrame.h"
#include "shell/OkDialog.h"
#include "shell/QuitGameDialog.h"
#include "shell/YesNoDialog.h"

namespace Orvane {
namespace {

constexpr Vector2 WINDOW{520.0f, 380.0f};
constexpr float MESSAGE_Y = 20.0f;
constexpr float MESSAGE_HEIGHT = 120.0f;

// D needs the fields title, message, noButton and yesButton. The first button named in the pair is
// the left one, so No is on the left and Yes, in the main role, on the right.
template <class D>
std::unique_ptr<Node> Question(std::string name, std::string title, std::string message) {
    DialogFrame frame(std::move(name), WINDOW);
    D& dialog = frame.AddDialog<D>();
    dialog.title = frame.Heading(std::move(title));
    dialog.message = frame.Message(std::move(message), MESSAGE_Y, MESSAGE_HEIGHT);
    DialogFrame::ButtonPair buttons = frame.AddButtonPair("NoButton", "No", DialogFrame::Role::Normal,
                                                          "YesButton", "Yes", DialogFrame::Role::Main);
    dialog.noButton = buttons.left;
    dialog.yesButton = buttons.right;
    return frame.Finish();
}

}  // namespace

std::unique_ptr<Node> ShellDialogs::Ok() {
    DialogFrame frame("OkDialog", WINDOW);
    OkDialog& dialog = frame.AddDialog<OkDialog>();
    dialog.title = frame.Heading("");
    dialog.message = frame.Message("", MESSAGE_Y, MESSAGE_HEIGHT);
    dialog.okButton = frame.AddButton("OkButton", "OK", DialogFrame::Role::Main, frame.BottomRow());
    return frame.Finish();
}

std::unique_ptr<Node> ShellDialogs::YesNo() { return Question<YesNoDialog>("YesNoDialog", "", ""); }

std::unique_ptr<Node> ShellDialogs::QuitGame() {
    return Question<QuitGameDialog>("QuitGameDialog", "Leave?", "Do you want to stop for today?");
}

}  // namespace Orvane
