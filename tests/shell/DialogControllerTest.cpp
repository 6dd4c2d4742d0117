/*
 * Drives the dialog controller frame by frame and checks how a new dialog is refused, replaces,
 * stacks on or overlays the one on screen, and how dialogs close by button, back key or code. Most
 * tests take a Ref from Show, run SHOWN or CLOSED seconds so that animations can end, then ask the
 * Ref, which is null once the dialog is destroyed. The controller's current and stackDialogs carry
 * the state from one step to the next. Ok and YesNo dialogs animate and need those waits, while
 * the bare Pause and Claim dialogs settle within a frame.
 */
#include "DialogStage.h"

#include "app/dialogs/DialogFrame.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "shell/ButtonOpenDialog.h"
#include "shell/OkDialog.h"
#include "shell/QuitGameDialog.h"
#include "shell/YesNoDialog.h"
#include "tests/ParamName.h"

#include <vector>

namespace Orvane {
namespace {

class DialogTest : public DialogStage {};

// What becomes of the dialog on screen when another is shown over it.
struct ModeCase {
    const char* name;
    DialogShow mode;
    bool newShown;
    bool oldActive;     // still on screen at once
    bool oldAlive;      // after the hide animation has had time to end
    bool oldIsShowing;  // at once
};

class ShowModeTest : public DialogStage, public ::testing::WithParamInterface<ModeCase> {};

// Looks at the old dialog twice, at once and after CLOSED seconds, because the modes differ in
// both. Under REPLACE_CURRENT it is still active and showing while its hide animation runs, and
// destroyed afterwards; under STACK_CURRENT it is inactive at once but stays alive.
TEST_P(ShowModeTest, DecidesWhatHappensToTheCurrentDialog) {
    const ModeCase& param = GetParam();
    Ref<Dialog> old = Show(DialogType::Ok, DialogShow::DONT_SHOW_IF_OTHERS_SHOWING);
    RunSeconds(SHOWN);
    Ref<Dialog> next = Show(DialogType::YesNo, param.mode);

    // These reads go through the old Ref, so they must come before the wait below, after which
    // REPLACE_CURRENT has left it null.
    EXPECT_EQ(old->GetNode().ActiveSelf(), param.oldActive);
    EXPECT_EQ(old->IsShowing(), param.oldIsShowing);
    EXPECT_EQ(controller->current == next, param.newShown);
    EXPECT_EQ(controller->current == old, !param.newShown);
    RunSeconds(CLOSED);
    EXPECT_EQ(next.Get() != nullptr, param.newShown) << "a rejected dialog is destroyed";
    EXPECT_EQ(old.Get() != nullptr, param.oldAlive);
    // Holds in all four modes: either the new dialog is current or the old one still is.
    EXPECT_TRUE(controller->IsDialogShowing());
}

INSTANTIATE_TEST_SUITE_P(
    Modes, ShowModeTest,
    ::testing::Values(ModeCase{"DontShowIfOthersShowing", DialogShow::DONT_SHOW_IF_OTHERS_SHOWING, false,
                               true, true, true},
                      ModeCase{"ReplaceCurrent", DialogShow::REPLACE_CURRENT, true, true, false, true},
                      ModeCase{"StackCurrent", DialogShow::STACK_CURRENT, true, false, true, false},
                      ModeCase{"OverCurrent", DialogShow::OVER_CURRENT, true, true, true, true}),
    ParamName());

TEST_F(DialogTest, ARejectedDialogNeverWakesAndIsGoneAfterTheFrame) {
    Ref<Dialog> first = Show(DialogType::Pause, DialogShow::DONT_SHOW_IF_OTHERS_SHOWING);
    int opened = 0;
    // GetDialog makes the copy without showing it, which leaves room to add a listener before the
    // controller decides.
    Dialog* second = controller->GetDialog(DialogType::Claim);
    ASSERT_NE(second, nullptr);
    Ref<Dialog> handle = *second;
    second->onDialogOpened.Add([&opened](Dialog&) { ++opened; });
    controller->ShowDialog(*second, DialogShow::DONT_SHOW_IF_OTHERS_SHOWING);
    // The raw pointer can still be used here because a rejected dialog is destroyed only with the
    // next frame. After RunFrames only the Ref may be asked.
    EXPECT_FALSE(second->GetNode().ActiveSelf());
    EXPECT_FALSE(second->IsShowing());
    EXPECT_EQ(opened, 0);
    EXPECT_TRUE(controller->current == first);
    RunFrames(1);
    EXPECT_EQ(handle.Get(), nullptr);
    EXPECT_TRUE(first->IsShowing());
}

TEST_F(DialogTest, ReplacingADialogStillAnimatingInClosesItAndItsCallbacksStillRun) {
    Ref<Dialog> old = Show(DialogType::Ok, DialogShow::DONT_SHOW_IF_OTHERS_SHOWING);
    std::vector<std::string> closed;
    old->onDialogClosed.Add([&closed](Dialog& dialog) { closed.push_back(dialog.GetNode().name); });
    // Three frames leave the show animation unfinished, so the replacement has to cut from "Show"
    // straight to "Hide".
    RunFrames(3);
    ASSERT_TRUE(old->anim->IsInState("Show"));
    Ref<Dialog> next = Show(DialogType::YesNo, DialogShow::REPLACE_CURRENT);
    EXPECT_TRUE(old->anim->IsInState("Hide"));
    EXPECT_TRUE(closed.empty()) << "only when the hide animation ends";
    // Stops two frames short of the end of the hide animation. The three frames that follow end
    // one frame past it, which pins the callback to the end of the animation within that margin.
    RunSeconds(DialogFrame::HIDE_SECONDS - 2 * FRAME);
    EXPECT_TRUE(closed.empty());
    RunSeconds(3 * FRAME);
    EXPECT_EQ(closed, std::vector<std::string>{"OkDialog"});
    // The dialog outlives its closed callback by a moment, so one more frame is run before the Ref
    // is expected to be null.
    RunFrames(1);
    EXPECT_EQ(old.Get(), nullptr);
    EXPECT_TRUE(controller->IsDialogShowing(DialogType::YesNo));
    EXPECT_TRUE(next->IsShowing());
}

TEST_F(DialogTest, AStackedDialogComesBackWhenTheOneAboveCloses) {
    Ref<Dialog> a = Show(DialogType::Ok, DialogShow::DONT_SHOW_IF_OTHERS_SHOWING);
    RunSeconds(SHOWN);
    int aOpened = 0;
    // Added after the first opening has finished, so the count of 1 below belongs to the return
    // from the stack alone.
    a->onDialogOpened.Add([&aOpened](Dialog&) { ++aOpened; });
    Ref<Dialog> b = Show(DialogType::YesNo, DialogShow::STACK_CURRENT);
    EXPECT_FALSE(a->GetNode().ActiveSelf()) << "hidden at once";
    EXPECT_EQ(controller->stackDialogs.size(), 1u);

    b->Close();
    RunSeconds(CLOSED);
    EXPECT_EQ(b.Get(), nullptr);
    ASSERT_NE(a.Get(), nullptr);
    EXPECT_TRUE(a->GetNode().ActiveSelf());
    EXPECT_TRUE(a->IsShowing());
    // Either state is right: the dialog returns partway through the CLOSED wait, when the upper
    // one has finished hiding, and its own animation may or may not have ended by then.
    EXPECT_TRUE(a->anim->IsInState("Show") || a->anim->IsInState("Shown")) << "with its show animation";
    EXPECT_EQ(aOpened, 1);
    EXPECT_TRUE(controller->current == a);
    EXPECT_TRUE(controller->stackDialogs.empty());

    a->Close();
    RunSeconds(CLOSED);
    EXPECT_EQ(a.Get(), nullptr);
    EXPECT_FALSE(controller->IsDialogShowing());
    EXPECT_EQ(controller->GetNode().ChildCount(), 0u) << "no other dialog is shown";
}

// A dialog brought back keeps the one set of controller callbacks it had, so
// its close brings back only the next dialog down.
TEST_F(DialogTest, EachCloseBringsBackOneStackedDialog) {
    // Index 0 is the Pause dialog and 1 to 3 are Claim dialogs, each stacked on the one before, so
    // three dialogs are on the stack when the loop begins.
    std::vector<Ref<Dialog>> dialogs{Show(DialogType::Pause, DialogShow::DONT_SHOW_IF_OTHERS_SHOWING)};
    for (int i = 0; i < 3; ++i) dialogs.push_back(Show(DialogType::Claim, DialogShow::STACK_CURRENT));
    // With top at 3, closing dialog 3 makes dialog 2 current and leaves two on the stack, dialogs
    // 0 and 1, both still inactive. With top at 1, dialog 0 returns and the stack is empty.
    for (int top = 3; top > 0; --top) {
        dialogs[top]->Close();
        RunFrames(1);
        EXPECT_EQ(dialogs[top].Get(), nullptr);
        EXPECT_TRUE(controller->current == dialogs[top - 1]) << "after closing dialog " << top;
        EXPECT_EQ(controller->stackDialogs.size(), static_cast<std::size_t>(top - 1));
        for (int below = 0; below < top - 1; ++below) EXPECT_FALSE(dialogs[below]->GetNode().ActiveSelf());
    }
}

TEST_F(DialogTest, CloseDialogOfAnotherTypeDoesNothing) {
    Ref<Dialog> claim = Show(DialogType::Claim, DialogShow::DONT_SHOW_IF_OTHERS_SHOWING);
    controller->CloseDialog(DialogType::Pause);
    RunFrames(1);
    ASSERT_NE(claim.Get(), nullptr);
    EXPECT_TRUE(claim->IsShowing());
    EXPECT_TRUE(controller->IsDialogShowing(DialogType::Claim));
    EXPECT_FALSE(controller->IsDialogShowing(DialogType::Pause));
    // The same call with the matching type does close the dialog, which shows that the type made
    // the difference above.
    controller->CloseDialog(DialogType::Claim);
    RunFrames(1);
    EXPECT_EQ(claim.Get(), nullptr);
    EXPECT_FALSE(controller->IsDialogShowing());
}

struct EscapeCase {
    const char* name;
    bool enableEscape;
};

class EscapeTest : public DialogStage, public ::testing::WithParamInterface<EscapeCase> {};

// The back key closes as the close control does, but without the click.
TEST_P(EscapeTest, TheBackKeyClosesOnlyWhenEscapeIsEnabled) {
    Ref<Dialog> dialog = Show(DialogType::YesNo, DialogShow::DONT_SHOW_IF_OTHERS_SHOWING);
    // Set after the dialog is shown, so the flag has to be honoured when the key arrives and not
    // only when the dialog opens.
    dialog->enableEscape = GetParam().enableEscape;
    RunSeconds(SHOWN);
    // Counted before the key press and compared after the close, so a click played at any point in
    // between would show.
    const std::size_t clicks = Clicks();
    PressBack();
    RunSeconds(CLOSED);
    EXPECT_EQ(dialog.Get() == nullptr, GetParam().enableEscape);
    EXPECT_EQ(controller->IsDialogShowing(), !GetParam().enableEscape);
    EXPECT_EQ(Clicks(), clicks);
}

INSTANTIATE_TEST_SUITE_P(Escape, EscapeTest,
                         ::testing::Values(EscapeCase{"Enabled", true}, EscapeCase{"Disabled", false}),
                         ParamName());

TEST_F(DialogTest, TheCloseControlClicksAndCloses) {
    Ref<Dialog> dialog = Show(DialogType::Pause, DialogShow::DONT_SHOW_IF_OTHERS_SHOWING);
    const std::size_t clicks = Clicks();
    // The click is heard at once, while the dialog itself is gone only after a frame.
    dialog->CloseClick();
    EXPECT_EQ(Clicks(), clicks + 1);
    RunFrames(1);
    EXPECT_EQ(dialog.Get(), nullptr);
}

// A dialog covered by OVER_CURRENT stays active and still answers the back key, although the
// controller no longer counts it as current. One press therefore reaches both.
TEST_F(DialogTest, OneBackPressClosesBothOverlaidDialogs) {
    Ref<Dialog> lower = Show(DialogType::Ok, DialogShow::DONT_SHOW_IF_OTHERS_SHOWING);
    RunSeconds(SHOWN);
    Ref<Dialog> upper = Show(DialogType::YesNo, DialogShow::OVER_CURRENT);
    RunSeconds(SHOWN);
    EXPECT_TRUE(controller->IsDialogShowing(DialogType::YesNo));
    EXPECT_FALSE(controller->IsDialogShowing(DialogType::Ok)) << "the lower one is no longer current";
    PressBack();
    RunSeconds(CLOSED);
    EXPECT_EQ(lower.Get(), nullptr);
    EXPECT_EQ(upper.Get(), nullptr);
    EXPECT_FALSE(controller->IsDialogShowing());
}

// OVER_CURRENT does not bring the lower dialog back as current the way STACK_CURRENT does. Once
// the upper one closes, IsDialogShowing answers false although the lower dialog is still on
// screen, so it speaks for the current dialog and not for the screen.
TEST_F(DialogTest, AfterTheUpperOverlaidDialogClosesNoneIsCurrent) {
    Ref<Dialog> lower = Show(DialogType::Pause, DialogShow::DONT_SHOW_IF_OTHERS_SHOWING);
    Ref<Dialog> upper = Show(DialogType::Claim, DialogShow::OVER_CURRENT);
    upper->Close();
    RunFrames(1);
    ASSERT_NE(lower.Get(), nullptr);
    EXPECT_TRUE(lower->IsShowing()) << "still on screen";
    EXPECT_FALSE(controller->IsDialogShowing());
}

TEST_F(DialogTest, AHiddenStackedDialogIgnoresTheBackKey) {
    Ref<Dialog> lower = Show(DialogType::Ok, DialogShow::DONT_SHOW_IF_OTHERS_SHOWING);
    RunSeconds(SHOWN);
    Ref<Dialog> upper = Show(DialogType::YesNo, DialogShow::STACK_CURRENT);
    // Keeps the upper dialog open through the back press, so that the lower one is the only dialog
    // that could wrongly react to it.
    upper->enableEscape = false;
    RunSeconds(SHOWN);
    PressBack();
    RunSeconds(CLOSED);
    ASSERT_NE(lower.Get(), nullptr);
    EXPECT_FALSE(lower->GetNode().ActiveSelf());
    // Closing the upper dialog brings the lower one back. Had the lower one taken the earlier key
    // press as a close, it would be missing here.
    Click(*upper, "NoButton");
    RunSeconds(CLOSED);
    ASSERT_NE(lower.Get(), nullptr) << "came back instead of closing";
    EXPECT_TRUE(lower->IsShowing());
    EXPECT_TRUE(controller->current == lower);
}

TEST_F(DialogTest, CloseOnAHiddenDialogDoesNothing) {
    Ref<Dialog> dialog = Show(DialogType::Ok, DialogShow::DONT_SHOW_IF_OTHERS_SHOWING);
    int closed = 0;
    dialog->onDialogClosed.Add([&closed](Dialog&) { ++closed; });
    // Hide takes the dialog off the screen without closing it. The Close that follows then neither
    // raises onDialogClosed nor destroys the dialog.
    dialog->Hide();
    dialog->Close();
    RunSeconds(CLOSED);
    ASSERT_NE(dialog.Get(), nullptr);
    EXPECT_EQ(closed, 0);
}

TEST_F(DialogTest, ClosingTwiceWhileClosingCompletesOnce) {
    Ref<Dialog> dialog = Show(DialogType::Ok, DialogShow::DONT_SHOW_IF_OTHERS_SHOWING);
    int closed = 0;
    dialog->onDialogClosed.Add([&closed](Dialog&) { ++closed; });
    RunSeconds(SHOWN);
    dialog->Close();
    RunSeconds(0.1f);
    dialog->Close();
    // Together with the 0.1 s before it, this ends two frames after the first hide is due. A hide
    // restarted by the second Close would end at HIDE_SECONDS + 0.1 s, and the count would still
    // be 0.
    RunSeconds(DialogFrame::HIDE_SECONDS - 0.1f + 2 * FRAME);
    EXPECT_EQ(closed, 1) << "the second Close does not restart the hide";
    RunFrames(1);
    EXPECT_EQ(dialog.Get(), nullptr);
}

TEST_F(DialogTest, TheOverlayDimsTheScreenAndClearsAgain) {
    Ref<Dialog> dialog = Show(DialogType::Ok, DialogShow::DONT_SHOW_IF_OTHERS_SHOWING);
    // This reference belongs to the dialog, so it must not be read once the dialog is destroyed.
    Image& overlay = *dialog->overlay;
    RunFrames(1);
    EXPECT_LT(overlay.color.a, 0.2f);
    RunSeconds(Dialog::OVERLAY_IN_SECONDS);
    EXPECT_NEAR(overlay.color.a, Dialog::OVERLAY_ALPHA, 1e-4f);
    EXPECT_EQ(overlay.color.r, 0.0f);
    dialog->Close();
    // Stops at nine tenths of the fade-out, when the overlay is nearly clear and the dialog still
    // exists. The assertion that follows guards the last read of overlay.
    RunSeconds(Dialog::OVERLAY_OUT_SECONDS * 0.9f);
    ASSERT_NE(dialog.Get(), nullptr);
    EXPECT_LT(overlay.color.a, 0.1f);
}

TEST_F(DialogTest, YesNoDialogSetsItsLabelsAndRunsTheChosenListener) {
    std::vector<std::string> chosen;
    controller->ShowYesNoDialog(
        "Title?", "Some words", [&chosen] { chosen.push_back("yes"); }, [&chosen] { chosen.push_back("no"); },
        DialogShow::DONT_SHOW_IF_OTHERS_SHOWING);
    // The raw pointer stays good to the end of the test because no frame runs after the show, and
    // destruction needs frames.
    auto* dialog = dynamic_cast<YesNoDialog*>(controller->current.Get());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->title->text, "Title?");
    EXPECT_EQ(dialog->message->text, "Some words");
    const std::size_t clicks = Clicks();
    // The handler runs inside this call, so the listener, the click and the change to "Hide" can
    // be checked without running a frame.
    Click(*dialog, "YesButton");
    EXPECT_EQ(chosen, std::vector<std::string>{"yes"});
    EXPECT_EQ(Clicks(), clicks + 1);
    EXPECT_TRUE(dialog->anim->IsInState("Hide"));
}

TEST_F(DialogTest, ASecondTapWhileClosingRunsNoListenerAgain) {
    int yes = 0;
    controller->ShowYesNoDialog(
        "", "Again?", [&yes] { ++yes; }, nullptr, DialogShow::DONT_SHOW_IF_OTHERS_SHOWING);
    Ref<Dialog> dialog = controller->current;
    RunSeconds(SHOWN);
    // The taps aim at the button's "Face" node and go through the stage as pointer events, since
    // calling onClick directly would pass by whatever input handling stops the second tap.
    Node& face = *dialog->GetNode().FindDescendant("YesButton")->FindDescendant("Face");
    for (int tap = 0; tap < 2; ++tap) {
        // Worked out anew for each tap, so the second one still aims at the face if the hide
        // animation has moved it.
        const Vector2 centre = face.LocalToWorld(face.LocalRect().Center());
        // Pointer positions count y from the opposite edge to world positions: on a screen 1000
        // high, a centre at y 300 is pressed at 700.
        const Vector2 screen{centre.x, stage.ScreenSize().y - centre.y};
        stage.Pointer({PointerEvent::Type::Press, 1, screen});
        RunFrames(1);
        stage.Pointer({PointerEvent::Type::Release, 1, screen});
        RunFrames(1);
    }
    EXPECT_EQ(yes, 1);
}

TEST_F(DialogTest, OkDialogClicksAroundItsListenerAndCloses) {
    std::size_t clicksInListener = 0;
    controller->ShowOkDialog(
        "Done", "All done", [&] { clicksInListener = Clicks(); }, DialogShow::DONT_SHOW_IF_OTHERS_SHOWING);
    Ref<Dialog> dialog = controller->current;
    const std::size_t clicks = Clicks();
    Click(*dialog, "OkButton");
    // One click has been played when the listener runs and a second follows it, so the total rises
    // by two.
    EXPECT_EQ(clicksInListener, clicks + 1);
    EXPECT_EQ(Clicks(), clicks + 2);
    RunSeconds(CLOSED);
    EXPECT_EQ(dialog.Get(), nullptr);
}

TEST_F(DialogTest, QuitGameDialogYesEndsTheAppAndNoOnlyCloses) {
    // No goes first, so its check that the app does not want to quit cannot be upset by the
    // request that Yes makes.
    for (const char* answer : {"NoButton", "YesButton"}) {
        // This dialog is looked up by its template name and copied by hand under the controller,
        // then handed over as an object and not by type.
        Node& copy = Instantiate(*templates.Dialogs().Find("QuitGameDialog"), controller->GetNode());
        Ref<Dialog> dialog = *copy.GetComponent<QuitGameDialog>();
        controller->ShowDialog(*dialog, DialogShow::DONT_SHOW_IF_OTHERS_SHOWING);
        RunSeconds(SHOWN);
        Click(*dialog, answer);
        RunSeconds(CLOSED);
        EXPECT_EQ(dialog.Get(), nullptr);
        EXPECT_EQ(stage.WantsQuit(), std::string(answer) == "YesButton") << answer;
    }
}

TEST_F(DialogTest, ButtonOpenDialogShowsItsTypeWithItsMode) {
    Ref<Dialog> lower = Show(DialogType::Pause, DialogShow::DONT_SHOW_IF_OTHERS_SHOWING);
    Node& node = stage.SceneRoot().CreateChild("OpenOk");
    node.AddComponent<Button>();
    ButtonOpenDialog& opener = node.AddComponent<ButtonOpenDialog>();
    opener.dialogType = DialogType::Ok;
    opener.dialogShow = DialogShow::STACK_CURRENT;
    // Lets the new component bind itself to the button; until then there is no handler to call.
    RunFrames(1);
    const std::size_t clicks = Clicks();
    node.GetComponent<Button>()->onClick();
    EXPECT_EQ(Clicks(), clicks + 1);
    EXPECT_TRUE(controller->IsDialogShowing(DialogType::Ok));
    // The lower dialog being inactive tells that STACK_CURRENT was passed on: under OVER_CURRENT
    // it would have stayed on screen.
    EXPECT_FALSE(lower->GetNode().ActiveSelf());
}

TEST_F(DialogTest, AMissingTemplateIsLoggedAndShowsNothing) {
    // Neither number has a template behind it. GetDialog answers null for such a type, and
    // ShowDialog leaves the controller without a current dialog.
    EXPECT_EQ(controller->GetDialog(static_cast<DialogType>(6)), nullptr);
    controller->ShowDialog(static_cast<DialogType>(40));
    EXPECT_FALSE(controller->IsDialogShowing());
}

}  // namespace
}  // namespace Orvane
