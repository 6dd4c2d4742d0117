/*
 * Presses the shell's scene, pause and sound buttons and the Back key, then checks which scene was
 * built, which dialog is current and what sound was recorded. AddButton places a component in the
 * scene and Press calls its button's handler; the derived fixtures add parameters or the first
 * scene's controller. The builds counters grow with each build of a scene, so a reload shows even
 * though the scene index stays the same.
 */
#include "DialogStage.h"

#include "platform/widgets/Image.h"
#include "shell/ButtonGotoScene.h"
#include "shell/ButtonPause.h"
#include "shell/ButtonReplay.h"
#include "shell/FirstSceneController.h"
#include "shell/GoToSceneAtOnce.h"
#include "shell/GotoScene.h"
#include "shell/Music.h"
#include "shell/Sound.h"
#include "shell/SoundMusicToggleButton.h"
#include "shell/YesNoDialog.h"

namespace Orvane {
namespace {

// Press calls the click handler directly, without a pointer event, so it needs a Button on the
// component's own node.
class SceneButtonsTest : public DialogStage {
protected:
    // A pressable node in the loaded scene carrying the component.
    template <class T>
    T& AddButton(const std::string& name) {
        // The Button goes on before the component, and a frame runs so that the component can
        // start. Tests set fields such as sceneIndex only after that frame, so the component has
        // to read them when it is used, not when it starts.
        Node& node = controller->GetNode().Parent()->CreateChild(name, 0);
        node.AddComponent<Button>();
        T& component = node.AddComponent<T>();
        RunFrames(1);
        return component;
    }
    void Press(const Component& component) { component.GetComponent<Button>()->onClick(); }
};

TEST_F(SceneButtonsTest, ButtonPauseReplacesTheCurrentDialogWithThePause) {
    // A Ref does not keep its dialog alive: Get returns null once the dialog is destroyed. That
    // tells a replaced dialog from a stacked one, which is only inactive.
    Ref<Dialog> claim = Show(DialogType::Claim, DialogShow::DONT_SHOW_IF_OTHERS_SHOWING);
    Press(AddButton<ButtonPause>("Pause"));
    EXPECT_TRUE(controller->IsDialogShowing(DialogType::Pause));
    RunFrames(1);
    EXPECT_EQ(claim.Get(), nullptr);
}

TEST_F(SceneButtonsTest, ButtonReplayAsksFirstStackedOverTheCurrentDialog) {
    Ref<Dialog> pause = Show(DialogType::Pause, DialogShow::DONT_SHOW_IF_OTHERS_SHOWING);
    ButtonReplay& replay = AddButton<ButtonReplay>("Replay");
    replay.useScreenFader = false;
    Press(replay);
    auto* question = dynamic_cast<YesNoDialog*>(controller->current.Get());
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->title->text, "");
    EXPECT_EQ(question->message->text, ButtonReplay::CONFIRM_MESSAGE);
    EXPECT_FALSE(pause->GetNode().ActiveSelf()) << "stacked";

    Click(*question, "NoButton");
    RunSeconds(CLOSED);
    EXPECT_TRUE(controller->current == pause) << "No brings the pause back";
    // The fixture's first load of scene 0 counts as one, so 1 here means that No reloaded nothing.
    EXPECT_EQ(builds[0], 1);

    Press(replay);
    // The first question has closed by now, so the new one is taken from the controller instead of
    // the old pointer.
    Click(*controller->current, "YesButton");
    RunFrames(2);
    EXPECT_EQ(builds[0], 2) << "Yes reloads the scene";
}

TEST_F(SceneButtonsTest, ButtonReplayWithoutQuestionReloadsAtOnce) {
    ButtonReplay& replay = AddButton<ButtonReplay>("Replay");
    replay.showConfirmDialog = false;
    replay.useScreenFader = false;
    Press(replay);
    EXPECT_FALSE(controller->IsDialogShowing());
    // The load takes effect in the next frame, so the count is read after one.
    RunFrames(1);
    EXPECT_EQ(builds[0], 2);
}

// The first two flags set up the case; loads is the expected outcome.
struct KeyCase {
    const char* name;
    bool useKeyCode;
    bool dialogOpen;
    bool loads;
};

class SceneKeyTest : public SceneButtonsTest, public ::testing::WithParamInterface<KeyCase> {};

// Both scene changers follow the key only while no dialog is current; the
// dialog takes the key instead.
TEST_P(SceneKeyTest, TheKeyLoadsTheSceneOnlyWithoutACurrentDialog) {
    const KeyCase& param = GetParam();
    // Both components go through the same case. Scene 0 is loaded afresh each round, because the
    // first round may have ended in scene 1.
    for (int which = 0; which < 2; ++which) {
        stage.LoadScene(0);
        RunFrames(1);
        // The counter runs on over both rounds, so each compares with its own start: in the
        // NoDialog case the second round begins with a build of scene 1 already counted.
        const int before = builds[1];
        if (which == 0) {
            ButtonGotoScene& button = AddButton<ButtonGotoScene>("Goto");
            button.sceneIndex = 1;
            button.useScreenFader = false;
            button.useKeyCode = param.useKeyCode;
        } else {
            GotoScene& goTo = AddButton<GotoScene>("Goto");
            goTo.sceneIndex = 1;
            goTo.useScreenFader = false;
            goTo.useKeyCode = param.useKeyCode;
        }
        Ref<Dialog> dialog;
        if (param.dialogOpen) dialog = Show(DialogType::Pause, DialogShow::DONT_SHOW_IF_OTHERS_SHOWING);
        PressBack();
        RunFrames(1);
        EXPECT_EQ(builds[1] - before, param.loads ? 1 : 0) << (which == 0 ? "ButtonGotoScene" : "GotoScene");
        if (param.dialogOpen) {
            EXPECT_EQ(dialog.Get(), nullptr) << "the dialog took the key";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Keys, SceneKeyTest,
                         ::testing::Values(KeyCase{"NoDialog", true, false, true},
                                           KeyCase{"DialogOpen", true, true, false},
                                           KeyCase{"KeyNotUsed", false, false, false}),
                         [](const auto& testInfo) { return testInfo.param.name; });

TEST_F(SceneButtonsTest, ButtonGotoSceneClicksAndLoads) {
    ButtonGotoScene& button = AddButton<ButtonGotoScene>("Goto");
    button.sceneIndex = 1;
    button.useScreenFader = false;
    // Counted after the button is set up, so that only the press can add a click.
    const std::size_t clicks = Clicks();
    Press(button);
    RunFrames(1);
    EXPECT_EQ(Clicks(), clicks + 1);
    EXPECT_EQ(stage.CurrentSceneIndex(), 1);
}

TEST_F(SceneButtonsTest, GoToSceneLoadsAtOnceWithoutFaderOrClick) {
    GoToScene& goTo = AddButton<GoToScene>("GoTo");
    goTo.index = 1;
    RunFrames(1);
    const std::size_t clicks = Clicks();
    Press(goTo);
    RunFrames(1);
    EXPECT_EQ(stage.CurrentSceneIndex(), 1);
    EXPECT_EQ(Clicks(), clicks);
}

// The sound and music flags are the state before the toggle is added; shownOn is true when at
// least one of them is.
struct ToggleCase {
    const char* name;
    bool sound, music;
    bool shownOn;
};

class SoundMusicToggleTest : public SceneButtonsTest, public ::testing::WithParamInterface<ToggleCase> {};

TEST_P(SoundMusicToggleTest, ShowsOnWhileEitherIsOnAndSetsBothTogether) {
    const ToggleCase& param = GetParam();
    Sound::instance->SetEnabled(param.sound);
    Music::instance->SetEnabled(param.music, true);
    SoundMusicToggleButton& toggle = AddButton<SoundMusicToggleButton>("SoundMusic");
    EXPECT_EQ(toggle.IsOn(), param.shownOn);
    // Follows the sound switch alone, not what the toggle shows. In SoundOffMusicOn the toggle
    // shows on, yet the first click is muted because sound was off.
    bool soundBefore = param.sound;
    // Two presses, away from the shown state and back. The first sets both switches alike, so a
    // mixed start does not return: SoundOffMusicOn goes to both off, then to both on.
    for (bool expected : {!param.shownOn, param.shownOn}) {
        const std::size_t shots = RecordsOf(AudioRecord::Action::OneShot).size();
        Press(toggle);
        EXPECT_EQ(toggle.IsOn(), expected);
        EXPECT_EQ(Sound::IsEnabled(), expected);
        EXPECT_EQ(Music::IsEnabled(), expected);
        auto played = RecordsOf(AudioRecord::Action::OneShot);
        // Stops the test if no click was recorded, since the next check reads the last record.
        ASSERT_EQ(played.size(), shots + 1);
        EXPECT_EQ(played.back().muted, !soundBefore)
            << "the click plays before the switch: silent when turning sound on";
        soundBefore = expected;
    }
}

INSTANTIATE_TEST_SUITE_P(Settings, SoundMusicToggleTest,
                         ::testing::Values(ToggleCase{"BothOn", true, true, true},
                                           ToggleCase{"SoundOffMusicOn", false, true, true},
                                           ToggleCase{"SoundOnMusicOff", true, false, true},
                                           ToggleCase{"BothOff", false, false, false}),
                         [](const auto& testInfo) { return testInfo.param.name; });

// Adds the controller that quits the app on Back when no dialog takes the key. The frame lets it
// start before the first key press.
class FirstSceneTest : public SceneButtonsTest {
protected:
    FirstSceneTest() {
        controller->GetNode().Parent()->CreateChild("First").AddComponent<FirstSceneController>();
        RunFrames(1);
    }
};

TEST_F(FirstSceneTest, BackClosesTheOpenDialogFirstAndQuitsOnTheSecondPress) {
    Ref<Dialog> dialog = Show(DialogType::YesNo, DialogShow::DONT_SHOW_IF_OTHERS_SHOWING);
    RunSeconds(SHOWN);
    PressBack();
    EXPECT_FALSE(stage.WantsQuit());
    // This dialog needs time to close. The quit flag is checked before and after, so a late quit
    // from the first press would show too.
    RunSeconds(CLOSED);
    EXPECT_EQ(dialog.Get(), nullptr);
    EXPECT_FALSE(stage.WantsQuit());
    PressBack();
    EXPECT_TRUE(stage.WantsQuit());
}

TEST_F(FirstSceneTest, ADialogWithoutAnimationClosingOnBackStillKeepsTheApp) {
    Ref<Dialog> dialog = Show(DialogType::Pause, DialogShow::DONT_SHOW_IF_OTHERS_SHOWING);
    PressBack();
    // Here the dialog is gone as soon as PressBack returns. The press must still count as taken,
    // even though no dialog is left when the quit flag is checked.
    EXPECT_EQ(dialog.Get(), nullptr);
    EXPECT_FALSE(stage.WantsQuit());
}

TEST_F(FirstSceneTest, ADialogThatKeepsTheBackKeyKeepsTheAppToo) {
    Ref<Dialog> dialog = Show(DialogType::Pause, DialogShow::DONT_SHOW_IF_OTHERS_SHOWING);
    dialog->enableEscape = false;
    PressBack();
    // A whole second leaves room for a delayed close or quit to show.
    RunSeconds(1.0f);
    EXPECT_NE(dialog.Get(), nullptr);
    EXPECT_FALSE(stage.WantsQuit());
    EXPECT_EQ(stage.TargetFrameRate(), FirstSceneController::FRAME_RATE);
}

}  // namespace
}  // namespace Orvane
