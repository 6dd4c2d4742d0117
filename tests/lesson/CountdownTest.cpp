// The countdown as a child sees it (whole seconds, a colour for its last
// quarter, a note and a sound at zero) and the grown-up's setting: normal,
// relaxed or off, each scoring the same lesson its own way.
#include "LessonStage.h"
#include "lesson/CountdownSetting.h"
#include "platform/widgets/Image.h"
#include "shell/DialogController.h"
#include "tests/shell/GatePass.h"

namespace Orvane {
namespace {

constexpr const char* TWO_QUESTIONS =  // 10 s allowed each
    R"({"A": 4, "B": 5, "operation": "+"}, {"A": 2, "B": 3, "operation": "+"})";

using CountdownTest = LessonStage;

TEST_F(CountdownTest, SecondsLeftTheLastQuarterAndTimeUpWhileTheChildMayStillFinish) {
    UseLesson(TWO_QUESTIONS);
    GameController& lesson = Controller();
    struct Step {
        float wait;
        std::string seconds;
        bool late;
        bool timeUp;
    };
    // The waits add up to 0, 5, 8, 10.5 and 11.5 s, on top of about 0.1 s already counted when the
    // lesson is ready. The text rounds up: 4.9 s left reads 5 and 1.9 s reads 2, so 0 appears only
    // once nothing is left. The last quarter of 10 s begins at 2.5 s left.
    const Step steps[] = {{0.0f, "10", false, false},
                          {5.0f, "5", false, false},  // 4.9 s left
                          {3.0f, "2", true, false},   // 1.9 s left: the last quarter
                          {2.5f, "0", true, true},    // past the allowance
                          {1.0f, "0", true, true}};
    for (const Step& step : steps) {
        Seconds(step.wait);
        SCOPED_TRACE(lesson.pastTime);
        EXPECT_EQ(lesson.timerText->text, step.seconds);
        EXPECT_EQ(lesson.timerProgress->color, step.late ? lesson.timerLateColor : lesson.timerColor);
        EXPECT_EQ(lesson.timeUp, step.timeUp);
        EXPECT_EQ(lesson.timeUpNote->ActiveSelf(), step.timeUp);
        // The count stays 1 through the final step, a second after time ran out, so a sound
        // repeated on later frames would fail here.
        EXPECT_EQ(Plays("time_up"), step.timeUp ? 1 : 0) << "heard once";
    }
    Answer(9);
    EXPECT_EQ(lesson.Score(), GameController::RightScore) << "a late right answer still scores";
    // Long enough to bring the next question, yet its own clock must have run for less than a
    // second, or the rounded-up text would already read 9.
    Seconds(GameController::NEXT_DELAY + 0.2f);
    EXPECT_FALSE(lesson.timeUpNote->ActiveSelf()) << "the next question starts afresh";
    EXPECT_EQ(lesson.timerText->text, "10");
}

// One lesson, both answers right 8 s into their allowance, under each setting.
TEST_F(CountdownTest, EachSettingScoresTheSameLessonItsOwnWayAndTheResultSaysWhich) {
    struct Case {
        CountdownSetting::Mode mode;
        int score;
        int maxScore;
        int stars;
        bool barShown;
    };
    // Waiting 8.5 s leaves 8 whole seconds used. Normal gives 2 * (50 + 6) = 112 and relaxed, with
    // 20 s allowed, 2 * (50 + 36) = 172; off pays the full bonus of a 10 s question. 112 earns two
    // stars, because the third takes three quarters of the best score, 120 of 160; relaxed needs
    // 165 of 220 and has it.
    const Case cases[] = {
        {CountdownSetting::Normal, 2 * (50 + 3 * (10 - 8)), 160, 2, true},
        {CountdownSetting::Relaxed, 2 * (50 + 3 * (20 - 8)), 220, 3, true},
        {CountdownSetting::Off, 2 * (50 + 3 * 10), 160, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(CountdownSetting::Label(c.mode));
        // Set before the lesson loads, because maxScore and the bar are checked straight after
        // loading and already depend on the mode.
        CountdownSetting::Set(c.mode);
        UseLesson(TWO_QUESTIONS);
        GameController& lesson = Controller();
        EXPECT_EQ(lesson.timerProgress->GetNode().ActiveInHierarchy(), c.barShown);
        EXPECT_EQ(lesson.maxScore, c.maxScore);
        Seconds(8.5f);
        Answer(9);
        Seconds(GameController::NEXT_DELAY + GameController::START_DELAY);
        Seconds(8.5f);
        Answer(5);
        EXPECT_EQ(lesson.Score(), c.score);
        EXPECT_EQ(lesson.numStar, c.stars);
        Seconds(GameController::NEXT_DELAY + GameController::END_DELAY + 0.5f);
        EndGameDialog* result = ResultDialog();
        ASSERT_NE(result, nullptr);
        EXPECT_EQ(result->countdownText->text, CountdownSetting::Label(c.mode));
        EXPECT_EQ(result->numStar, c.stars);
    }
}

TEST_F(CountdownTest, TheGrownUpsButtonGoesRoundTheThreeChoicesAndKeepsThem) {
    EXPECT_EQ(CountdownSetting::Get(), CountdownSetting::Normal) << "the default";
    // 7 is none of the modes, so Get must fall back to Normal instead of handing out the raw
    // number.
    store.SetInt(CountdownSetting::KEY, 7);
    EXPECT_EQ(CountdownSetting::Get(), CountdownSetting::Normal) << "no such choice";
    store.SetInt(CountdownSetting::KEY, CountdownSetting::Normal);
    UseLesson(TWO_QUESTIONS);
    DialogController::instance->ShowDialog(DialogType::Settings, DialogShow::REPLACE_CURRENT);
    Seconds(0.5f);
    EXPECT_EQ(stage.Find("CountdownButton"), nullptr) << "behind the grown-up gate";
    Tap("GrownUpsButton");
    Seconds(0.5f);
    auto* gate = dynamic_cast<GrownUpGate*>(DialogController::instance->current.Get());
    ASSERT_NE(gate, nullptr);
    AnswerGate(
        *gate, [this](float seconds) { Seconds(seconds); }, GrownUpGate::HOLD_SECONDS + 0.1f);
    Seconds(0.5f);
    // Looks the button up again on each call, so no pointer is kept across a tap. Call it only
    // past the gate, since before that Find returns null.
    const auto label = [this] { return stage.Find("CountdownButton")->GetComponentInChildren<Text>()->text; };
    EXPECT_EQ(label(), "Countdown: normal");
    // The third tap must come back to normal, which closes the circle; stored mode and label are
    // checked together so that neither can lag behind.
    for (const auto& [mode, text] : {std::pair{CountdownSetting::Relaxed, "Countdown: relaxed"},
                                     std::pair{CountdownSetting::Off, "Countdown: off"},
                                     std::pair{CountdownSetting::Normal, "Countdown: normal"}}) {
        Tap("CountdownButton");
        EXPECT_EQ(CountdownSetting::Get(), mode);
        EXPECT_EQ(label(), text);
    }
}

}  // namespace
}  // namespace Orvane
