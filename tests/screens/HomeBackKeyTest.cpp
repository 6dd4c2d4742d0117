// The back key (Escape, a phone's back gesture) on the real home screen: it
// closes what is on top, one thing a press, and with nothing open asks
// "Leave?"; the app never ends on the key alone.
#include "HomeStage.h"

#include "rewards/MyAchievements.h"
#include "shell/DialogController.h"

#include <functional>

namespace Orvane {
namespace {

class HomeBackKeyTest : public HomeStage {
protected:
    void PressBack() {
        runtime.Key({KeyEvent::Key::Back, true});
        runtime.RunFrame();
        runtime.Key({KeyEvent::Key::Back, false});
        runtime.RunSeconds(0.5f);
    }
    static std::string Current() {
        const Dialog* dialog = DialogController::instance->current.Get();
        return dialog ? dialog->GetNode().name : "";
    }
    bool ListOpen() { return Stage().Find("LessonFrame")->ActiveSelf(); }
};

TEST_F(HomeBackKeyTest, EachPressClosesWhatIsOnTopAndWithNothingOpenAsksBeforeLeaving) {
    struct Case {
        const char* name;
        std::function<void()> open;
        std::string current;  // the dialog on top after one press, "" for none
        bool listOpen;        // after the press
    };
    const Case cases[] = {
        {"nothing open", [] {}, "QuitGameDialog", false},
        {"the quit question", [this] { PressBack(); }, "", false},
        {"the lesson list", [this] { Tap("Topic_1"); }, "", false},
        {"settings over the lesson list",
         [this] {
             Tap("Topic_1");
             runtime.RunSeconds(0.5f);
             DialogController::instance->ShowDialog(DialogType::Settings, DialogShow::REPLACE_CURRENT);
         },
         "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start();
        c.open();
        runtime.RunSeconds(0.5f);
        PressBack();
        EXPECT_EQ(Current(), c.current);
        EXPECT_EQ(ListOpen(), c.listOpen);
        EXPECT_FALSE(Stage().WantsQuit());
    }
}

// The claim dialog opens over the task list; once it has gone the list owns
// the back key again, and only the press after that asks to leave.
TEST_F(HomeBackKeyTest, AfterAClaimTheTaskListIsStillTheDialogOnScreen) {
    Start();
    MyAchievements::instance().Check(MyAchievements::TaskType::EarnScore, 1'000'000, false, {});
    Tap("TasksButton");
    runtime.RunSeconds(0.5f);
    Node* claimable = nullptr;
    for (const auto& row : Stage().Find("Rows")->Children())
        if (Node* claim = row->FindDescendant("ClaimButton"); claim && claim->ActiveInHierarchy())
            claimable = claim;
    ASSERT_NE(claimable, nullptr);
    Tap(*claimable);
    runtime.RunSeconds(1.0f);
    ASSERT_EQ(Current(), "ClaimDialog");
    Tap(*Stage().Find("ClaimDialog")->FindDescendant("CloseButton"));
    runtime.RunSeconds(0.5f);
    EXPECT_TRUE(DialogController::instance->IsDialogShowing(DialogType::Achievements));

    PressBack();
    EXPECT_EQ(Stage().Find("AchievementsDialog"), nullptr);
    EXPECT_EQ(Current(), "");
    EXPECT_FALSE(Stage().WantsQuit());
    PressBack();
    EXPECT_EQ(Current(), "QuitGameDialog");
    EXPECT_FALSE(Stage().WantsQuit());
}

}  // namespace
}  // namespace Orvane
