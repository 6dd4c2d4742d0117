/*
 * Starts the app on the headless runtime over an in-memory store and presses its scenes by node
 * name, then reads the outcome from the stage, the stored settings and the shell's static
 * instances. The fixture builds store, runtime and services before the app, so the app starts on
 * them, and then attaches the stage to the runtime. From there nothing moves by itself: a test
 * taps or sends a key, runs the runtime for some seconds, and only then checks what the fades and
 * dialogs led to. The lesson-argument test needs no running app and sets up its own services.
 */
#include "TapNode.h"
#include "app/AppStartup.h"
#include "app/dialogs/DialogPreview.h"
#include "course/CPlayerPrefs.h"
#include "course/Utils.h"
#include "platform/core/ManualWallClock.h"
#include "platform/headless/HeadlessRuntime.h"
#include "platform/scene/Stage.h"
#include "platform/services/FileResourceReader.h"
#include "platform/services/MemoryPreferencesStore.h"
#include "platform/services/ScopedServices.h"
#include "platform/widgets/Image.h"
#include "shell/DialogController.h"
#include "shell/GameMaster.h"
#include "shell/Music.h"
#include "shell/Sound.h"
#include "shell/Toast.h"
#include "tests/app/FirstStartOffer.h"

#include <gtest/gtest.h>

namespace Orvane {
namespace {

// The real scenes on the headless runtime, pressed as a finger would.
class AppScenesTest : public ::testing::Test {
protected:
    // The app member already exists when this body runs, so the offer is marked as answered after
    // the app's start but before the first frames, and no teaching dialog covers the nodes the
    // tests tap.
    AppScenesTest() {
        FirstStartOffer::Answered();
        runtime.Attach(stage);
        runtime.RunSeconds(0.5f);
    }

    void Tap(std::string_view name) { TapNode(runtime, stage, name); }
    // Looks only at direct children of the persistent root. A second one after a return to Home
    // would mean that the root's content was built again.
    int GameMasters() const {
        int count = 0;
        for (const auto& child : stage.PersistentRoot().Children())
            if (child->GetComponent<GameMaster>()) ++count;
        return count;
    }
    // Counts over the whole run, as the records are not cleared between taps; each comparison adds
    // 1 or 0.
    int Clicks() {
        int count = 0;
        for (const AudioRecord& record : runtime.Audio().Records()) count += record.clip == "button_click";
        return count;
    }

    // The order of these members matters: services points into store, resources and runtime, app
    // starts on the installed services, and stage is a reference into app. Destruction runs the
    // other way, so app goes while its services are still installed.
    MemoryPreferencesStore store;
    FileResourceReader resources{ORVANE_RESOURCE_DIR};
    HeadlessRuntime runtime{{.resourceRoot = ORVANE_RESOURCE_DIR}};
    ScopedServices services{{.preferences = &store, .resources = &resources, .clock = &runtime.FrameClock()}};
    AppStartup app{runtime.Audio(), runtime.Urls(), SceneIndex::Home};
    Stage& stage = app.GetStage();
};

TEST(AppStartupLesson, OpensOnlyALessonOfTheCatalogueAndOtherwiseWritesNothing) {
    MemoryPreferencesStore store;
    FileResourceReader resources{ORVANE_RESOURCE_DIR};
    ScopedServices services{{.preferences = &store, .resources = &resources}};
    // One store serves all the cases, so a single stray write would fail the later ones too.
    for (const char* refused : {"nope:0", "1:99", "1:-1", "+x:3", ":0", "1:", "1:0x", "Topics/topic1:0"}) {
        EXPECT_EQ(AppStartup::OpenLesson(refused), std::nullopt) << refused;
        EXPECT_EQ(store.Count(), 0u) << refused;
    }
    EXPECT_EQ(AppStartup::OpenLesson("2:1"), SceneIndex::Lesson);
    EXPECT_EQ(Utils::GetCurrentTopic(), "2");
    EXPECT_EQ(Utils::GetCurrentLessonInTopic("2"), 1);
    // Lessons count from 0, so 2 is the last of three, and "+x:3" above is the first one past the
    // end.
    EXPECT_EQ(AppStartup::OpenLesson("+x:2"), SceneIndex::Lesson) << "a practice topic has three lessons";
}

TEST_F(AppScenesTest, HomeStartsWithThePersistentRootAndItsMusic) {
    EXPECT_EQ(stage.CurrentSceneIndex(), 0);
    EXPECT_EQ(GameMasters(), 1);
    ASSERT_TRUE(Music::instance);
    runtime.RunSeconds(1.0f);
    EXPECT_EQ(Music::instance->currentType, Music::Type::HomeMusic);
    EXPECT_TRUE(Toast::instance);
}

TEST_F(AppScenesTest, ALessonStartedFromTheMapFadesInAndBackKeepsOneRoot) {
    Tap("Topic_1");
    runtime.RunSeconds(0.3f);
    Tap("LessonStart_0");
    // One click for the topic and one for the lesson.
    EXPECT_EQ(Clicks(), 2);
    runtime.RunSeconds(0.6f);
    EXPECT_EQ(stage.CurrentSceneIndex(), 1);
    runtime.RunSeconds(1.2f);
    EXPECT_EQ(Music::instance->currentType, Music::Type::MainMusic);

    Tap("PauseButton");
    runtime.RunSeconds(0.5f);
    Tap("HomeButton");
    runtime.RunSeconds(0.6f);
    EXPECT_EQ(stage.CurrentSceneIndex(), 0);
    EXPECT_EQ(GameMasters(), 1);
}

TEST_F(AppScenesTest, SoundToggleSwitchesTheStoredSettingAndItsPicture) {
    ASSERT_TRUE(Sound::IsEnabled());
    Tap("SoundToggle");
    EXPECT_FALSE(Sound::IsEnabled());
    EXPECT_TRUE(Sound::instance->IsMuted());
    EXPECT_EQ(stage.Find("SoundToggle")->Find("Face/Icon")->GetComponent<Image>()->picture, "sound_off");
    Tap("MusicToggle");
    EXPECT_FALSE(Music::IsEnabled());
    EXPECT_FALSE(Music::instance->audioSource->IsPlaying());
}

// Every template of the app can be opened by name, typed or not.
TEST_F(AppScenesTest, DialogPreviewOpensEveryDialogByName) {
    DialogController& controller = *DialogController::instance;
    // No dialog is closed between rounds, so each Show from the second on meets the one before
    // still open.
    for (const char* name :
         {"YesNoDialog", "OkDialog", "RateDialog", "SettingDialog", "DivOptionDialog", "QuitGameDialog"}) {
        ASSERT_TRUE(DialogPreview::instance->Show(name)) << name;
        runtime.RunSeconds(0.5f);
        ASSERT_TRUE(controller.current) << name;
        EXPECT_EQ(controller.current->GetNode().name, name);
        EXPECT_TRUE(controller.current->IsShowing()) << name;
    }
    // A refused name leaves the current dialog in place.
    EXPECT_FALSE(DialogPreview::instance->Show("NoSuchDialog"));
    EXPECT_EQ(controller.current->GetNode().name, "QuitGameDialog");
    runtime.RunSeconds(0.5f);
    EXPECT_EQ(controller.GetNode().ChildCount(), 1u) << "each one replaced the one before";
}

// The settings button opens the settings by touch; on the first scene the
// back key closes an open dialog, the next press asks "Leave?" and its Yes
// ends the app.
TEST_F(AppScenesTest, HomeSettingsOpenByTouchAndBackClosesThemBeforeAskingToLeave) {
    Tap("SettingsButton");
    runtime.RunSeconds(0.5f);
    ASSERT_TRUE(DialogController::instance->IsDialogShowing(DialogType::Settings));
    Tap("DivOption1");
    EXPECT_EQ(Utils::GetDivisonType(), 1);
    EXPECT_TRUE(stage.Find("SettingDialog")->FindDescendant("Tick1")->ActiveInHierarchy());

    // A frame runs between press and release, so the two do not fall into the same frame.
    runtime.Key({KeyEvent::Key::Back, true});
    runtime.RunFrame();
    runtime.Key({KeyEvent::Key::Back, false});
    runtime.RunSeconds(0.5f);
    EXPECT_FALSE(DialogController::instance->IsDialogShowing());
    EXPECT_FALSE(stage.WantsQuit());

    runtime.Key({KeyEvent::Key::Back, true});
    runtime.RunFrame();
    runtime.Key({KeyEvent::Key::Back, false});
    runtime.RunSeconds(0.5f);
    // The same key now finds no open dialog and brings up the question; quitting is not requested
    // until Yes is tapped.
    ASSERT_TRUE(DialogController::instance->IsDialogShowing(DialogType::QuitGame));
    EXPECT_FALSE(stage.WantsQuit());
    Tap("YesButton");
    EXPECT_TRUE(stage.WantsQuit());
}

}  // namespace
}  // namespace Orvane
