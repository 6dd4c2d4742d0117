/*
 * Builds the shell's message and question dialogs as node trees owned by the caller. Both kinds
 * share one window size and the same steps: add the dialog component, add the texts and buttons,
 * store them in the component's fields, then finish the frame. A new question needs only its
 * component type and its wording.
 */
#include "app/dialogs/ShellDialogs.h"

#include "app/dialogs/DialogFrame.h"
#include "platform/services/Translation.h"
#include "screens/TeachOfferDialog.h"
#include "shell/OkDialog.h"
#include "shell/QuitGameDialog.h"
#include "shell/RateDialog.h"
#include "shell/YesNoDialog.h"

namespace Orvane {
namespace {

constexpr Vector2 WINDOW{DialogFrame::MAX_WINDOW_WIDTH, 380.0f};

// The defaults are translated each time an Answers is made, so they follow the translation in
// force at that call. The order matters to callers that fill it by position: no first, then yes.
struct Answers {
    std::string no = Tr("No");
    std::string yes = Tr("Yes");
};

// D must be a dialog component with the fields title, message, noButton and yesButton. No goes to
// the left in the normal role, Yes to the right as the main button.
template <class D>
std::unique_ptr<Node> Question(std::string name, std::string title, std::string message,
                               Answers answers = {}) {
    DialogFrame frame(std::move(name), WINDOW);
    D& dialog = frame.AddDialog<D>();
    DialogFrame::Texts texts = frame.AddTexts(std::move(title), std::move(message));
    dialog.title = texts.title;
    dialog.message = texts.message;
    DialogFrame::ButtonPair buttons =
        frame.AddButtonPair("NoButton", std::move(answers.no), DialogFrame::Role::Normal, "YesButton",
                            std::move(answers.yes), DialogFrame::Role::Main);
    dialog.noButton = buttons.left;
    dialog.yesButton = buttons.right;
    return frame.Finish();
}

}  // namespace

std::unique_ptr<Node> ShellDialogs::Ok() { return Message("OkDialog", "", ""); }

std::unique_ptr<Node> ShellDialogs::Message(std::string name, std::string title, std::string message) {
    DialogFrame frame(std::move(name), WINDOW);
    OkDialog& dialog = frame.AddDialog<OkDialog>();
    DialogFrame::Texts texts = frame.AddTexts(std::move(title), std::move(message));
    dialog.title = texts.title;
    dialog.message = texts.message;
    dialog.okButton = frame.AddButton("OkButton", Tr("OK"), DialogFrame::Role::Main, frame.BottomRow());
    return frame.Finish();
}

std::unique_ptr<Node> ShellDialogs::YesNo() { return Question<YesNoDialog>("YesNoDialog", "", ""); }

std::unique_ptr<Node> ShellDialogs::Rate() {
    return Question<RateDialog>("RateDialog", Tr("Having fun?"),
                                Tr("Would you give us a few stars in the store?"),
                                {Tr("Not now"), Tr("Rate")});
}

std::unique_ptr<Node> ShellDialogs::QuitGame() {
    return Question<QuitGameDialog>("QuitGameDialog", Tr("Leave?"), Tr("Do you want to stop for today?"));
}

std::unique_ptr<Node> ShellDialogs::TeachOffer() {
    std::unique_ptr<Node> offer = Question<TeachOfferDialog>(
        "TeachOfferDialog", Tr("Teach me your writing?"),
        Tr("Write each number once, and I will read your numbers better."), {Tr("Later"), Tr("Yes!")});
    // Question knows only one message, so the second is set on the finished tree. This relies on
    // the component sitting on the root node, as the result isn't checked for null.
    offer->GetComponent<TeachOfferDialog>()->firstStartMessage =
        Tr("Write each number once first. Then I will read your numbers well.");
    return offer;
}

}  // namespace Orvane
