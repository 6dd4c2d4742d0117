// The lesson controller in the real lesson scene: the countdown and the score
// it leaves, the stars along the bar, pause and resume, wrong answers, praise,
// the end of the lesson and a lesson that cannot be played.
#include "LessonStage.h"
#include "lesson/Compliment.h"
#include "platform/widgets/Image.h"
#include "rewards/MyAchievements.h"
#include "shell/Toast.h"

namespace Orvane {
namespace {

constexpr const char* FOUR_PLUS_FIVE = R"({"A": 4, "B": 5, "operation": "+"})";  // 10 s allowed
constexpr const char* TWO_QUESTIONS =
    R"({"A": 4, "B": 5, "operation": "+"}, {"A": 2, "B": 3, "operation": "+"})";

using LessonControllerTest = LessonStage;

TEST_F(LessonControllerTest, ScoreByTheTimeLeftAtTheCheck) {
    struct Case {
        float wait;  // after drawing started 0.1 s into the question
        int score;
    };
    // The clock reads 0.1 s plus the wait, and only whole seconds cost points: 8.6 s counts as 8,
    // giving 50 + 3 * (10 - 8) = 56, and 9.8 s counts as 9, giving 53. From 10 s on the bonus is 0
    // and does not go negative, so 10.3 s and 30.1 s both keep 50.
    const Case cases[] = {{0.0f, 80}, {8.5f, 56}, {9.7f, 53}, {10.2f, 50}, {30.0f, 50}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wait);
        UseLesson(FOUR_PLUS_FIVE);
        Seconds(c.wait);
        Answer(9);
        EXPECT_EQ(Controller().Score(), c.score);
        EXPECT_FALSE(Controller().timerRunning);
    }
}

TEST_F(LessonControllerTest, RunningOutOfTimeLeavesTheBarAtItsLastFillAndTheQuestionOpen) {
    UseLesson(FOUR_PLUS_FIVE);
    Seconds(12.0f);
    // The bar need not reach exactly 0: it keeps the value of the last update before time ran out,
    // which is why up to 0.01 is allowed. The exact comparison a second later shows that the value
    // no longer changes.
    const float fill = Controller().timerProgress->fillAmount;
    EXPECT_GE(fill, 0.0f);
    EXPECT_LT(fill, 0.01f);
    Seconds(1.0f);
    EXPECT_EQ(Controller().timerProgress->fillAmount, fill);
    Answer(9);
    EXPECT_EQ(Controller().Score(), 50);
}

TEST_F(LessonControllerTest, StarsLightInOrderEvenWhenTheThresholdsDoNotRise) {
    UseLesson(FOUR_PLUS_FIVE);  // thresholds 50, 40, 60
    // 11 s is past the allowance, so the answer earns the bare 50. That reaches the first
    // threshold, 50, and the second, 40, but not the third, 60; with thresholds out of order the
    // stars must still fill from the left.
    Seconds(11.0f);
    Answer(9);  // 50 points
    EXPECT_EQ(Controller().numStar, 2);
    const std::string lit[] = {"star", "star", "star_empty"};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Controller().stars[i]->picture, lit[i]) << i;
    // Each star sits on the bar at its share of the best score.
    const float width = Controller().scoreProgress->GetNode().Size().x;
    // Star and fill share one scale, the best score of 80: the second star stands at 40 / 80, half
    // the width, and 50 points fill 0.625 of the bar, past it.
    EXPECT_FLOAT_EQ(Controller().stars[1]->GetNode().anchoredPosition.x, 40.0f / 80.0f * width);
    EXPECT_FLOAT_EQ(Controller().scoreProgress->fillAmount, 50.0f / 80.0f);
}

TEST_F(LessonControllerTest, HeartsAreUnlimited) {
    UseLesson(FOUR_PLUS_FIVE);
    EXPECT_EQ(Controller().livesText->text, "");
    EXPECT_EQ(Controller().livesText->GetNode().Parent()->GetComponent<Image>()->picture,
              Controller().unlimitHeart);
}

TEST_F(LessonControllerTest, CheckIsPressableOnlyOnceADigitIsWritten) {
    UseLesson(FOUR_PLUS_FIVE);
    EXPECT_EQ(Controller().buttonState, GameController::CheckDisabled);
    // A check would stop the countdown, so a timer still running proves the press was ignored.
    Tap("CheckButton");
    EXPECT_TRUE(Controller().timerRunning) << "a press on the disabled button reaches nothing";
    Write(9);
    EXPECT_EQ(Controller().buttonState, GameController::CheckEnabled);
    EXPECT_EQ(Controller().doneText->text, "Check");
}

TEST_F(LessonControllerTest, PauseDuringTheWaitAfterARightAnswerStillMovesOn) {
    UseLesson(TWO_QUESTIONS);
    Answer(9);
    const int settled = Controller().Score();
    Tap("PauseButton");
    EXPECT_FALSE(Controller().timerRunning);
    ASSERT_NE(stage.Find("PauseDialog"), nullptr);
    // Longer than the wait after a right answer, so the second question loads underneath the open
    // dialog. Its own 10 s are set then, but its countdown may start only with Continue.
    Seconds(1.6f);
    EXPECT_EQ(Controller().quesIndex, 1) << "the pause stops only the countdown";
    EXPECT_EQ(Controller().totalTime, 10);
    Tap("ContinueButton");
    EXPECT_TRUE(Controller().timerRunning);
    EXPECT_EQ(Controller().Score(), settled);
}

TEST_F(LessonControllerTest, TimeInThePauseDialogIsNotCounted) {
    UseLesson(FOUR_PLUS_FIVE);
    Tap("PauseButton");
    // 30 s is three times the allowance; the full 80 points at the end require that less than one
    // second was counted in total.
    Seconds(30.0f);
    Tap("ContinueButton");
    Seconds(0.4f);  // the dialog's closing
    Answer(9);
    EXPECT_EQ(Controller().Score(), 80);
}

TEST_F(LessonControllerTest, AWrongAnswerShowsTheCorrectDigitsAndWaitsForContinue) {
    UseLesson(TWO_QUESTIONS);
    Answer(7);
    GameController& controller = Controller();
    EXPECT_EQ(controller.Score(), 0);
    EXPECT_EQ(controller.numWrong, 1);
    EXPECT_EQ(controller.sequentCorrect, 0);
    // quesStates[2] marks a wrongly answered question; quesStates[0] is the mark of the question
    // being played, as the second one shows after Continue.
    EXPECT_EQ(controller.quesProgresses[0]->GetComponent<Image>()->picture, controller.quesStates[2]);
    EXPECT_EQ(controller.doneText->text, "Continue");
    WriteBox& box = *AnswerBoxes().front();
    EXPECT_EQ(box.answerText->text, "9");
    EXPECT_TRUE(box.wrongLine->ActiveSelf());
    Seconds(5.0f);
    EXPECT_EQ(controller.quesIndex, 0) << "a wrong answer waits";
    Tap("CheckButton");
    EXPECT_EQ(controller.quesIndex, 1) << "Continue loads the next question at once";
    EXPECT_EQ(controller.quesProgresses[1]->GetComponent<Image>()->picture, controller.quesStates[0]);
    // This is the last question, so the button leads to the result and reads Ok instead of
    // Continue.
    Answer(4);
    EXPECT_EQ(controller.doneText->text, "Ok");
    Tap("CheckButton");
    EXPECT_NE(ResultDialog(), nullptr) << "Ok shows the result at once";
}

TEST_F(LessonControllerTest, PraiseGrowsFromTheFourthRightAnswerInARowAndAWrongOneResetsIt) {
    UseLesson(R"({"A": 1, "B": 1, "operation": "+"}, {"A": 1, "B": 1, "operation": "+"},
                 {"A": 1, "B": 1, "operation": "+"}, {"A": 1, "B": 1, "operation": "+"},
                 {"A": 1, "B": 1, "operation": "+"}, {"A": 1, "B": 1, "operation": "+"})");
    const std::set<std::string> mild{"praise_good", "praise_ok", "praise_great"};
    const std::set<std::string> consolation{"praise_wrong", "praise_oh_no"};
    const int answers[] = {2, 2, 2, 2, 5, 2};
    // nullptr stands for a picture in neither set, expected for the fourth right answer in a row.
    // The 5 breaks the run, so the 2 after it counts as the first again and is back to mild
    // praise.
    const std::set<std::string>* expected[] = {&mild, &mild, &mild, nullptr, &consolation, &mild};
    for (int i = 0; i < 6; ++i) {
        Answer(answers[i]);
        std::vector<Compliment*> shown = stage.SceneRoot().GetComponentsInChildren<Compliment>();
        ASSERT_EQ(shown.size(), 1u) << i << ": one pop-up per answer, gone before the next";
        const std::string picture = shown.front()->sRenderer->picture;
        if (expected[i])
            EXPECT_TRUE(expected[i]->contains(picture)) << i << ": " << picture;
        else
            EXPECT_FALSE(mild.contains(picture) || consolation.contains(picture)) << picture;
        // A right answer has moved on by now and its pop-up is gone; after the wrong one the
        // lesson waits, so only then is Continue pressed.
        Seconds(1.6f);
        if (answers[i] != 2) Tap("CheckButton");
    }
}

TEST_F(LessonControllerTest, APopUpStillShowingChangesNoPictureButStillSpeaks) {
    UseLesson(FOUR_PLUS_FIVE);
    Answer(9);
    Compliment& shown = *stage.SceneRoot().GetComponentInChildren<Compliment>();
    ASSERT_FALSE(shown.anim->IsInState(Compliment::IDLE));
    const std::string picture = shown.sRenderer->picture;
    // Counted before the call and compared by difference, so a voice already played for the answer
    // cannot blur the result.
    const int voices = Plays("unbelievable");
    shown.ShowRight(Compliment::RightType::Unbelievable);
    EXPECT_EQ(shown.sRenderer->picture, picture);
    EXPECT_EQ(Plays("unbelievable"), voices + 1);
}

// Steps of the first "no mistake" achievement, loaded as the home screen's job worker does.
int NoMistakeSteps() {
    // Takes the first match and stops, so later achievements of the same type are not looked at.
    // -1 means none is loaded, which a caller can tell from 0 steps taken.
    for (const Achievement& achievement : MyAchievements::instance().achievements)
        if (achievement.type == "NoMistake") return achievement.currentStep;
    return -1;
}

TEST_F(LessonControllerTest, AFaultlessLessonEndsWithTheNoMistakeStepAndTheEndEvent) {
    MyAchievements::instance().LoadFile("tasks");
    MyAchievements::instance().UpdateData();
    const int before = NoMistakeSteps();
    ASSERT_GE(before, 0);
    UseLesson(TWO_QUESTIONS);
    Answer(9);
    Seconds(1.6f);
    Answer(5);
    // 2.4 s and then 0.2 s more fall on either side of the 2.5 s, so a result that comes early or
    // late fails.
    Seconds(2.4f);
    EXPECT_EQ(ResultDialog(), nullptr) << "the result comes 2.5 s after a right last answer";
    Seconds(0.2f);
    ASSERT_NE(ResultDialog(), nullptr);
    EXPECT_EQ(NoMistakeSteps(), before + 1);
    const std::vector<AnalyticsEvent> events = analytics.Events();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back().name, "End_Game");
    EXPECT_EQ(events.back().parameterName, "T");
    EXPECT_EQ(events.back().parameterValue, 0);
}

TEST_F(LessonControllerTest, OneWrongAnswerTakesTheNoMistakeStepAway) {
    MyAchievements::instance().LoadFile("tasks");
    MyAchievements::instance().UpdateData();
    const int before = NoMistakeSteps();
    UseLesson(TWO_QUESTIONS);
    Answer(9);
    Seconds(1.6f);
    Answer(7);
    Tap("CheckButton");
    ASSERT_NE(ResultDialog(), nullptr);
    EXPECT_EQ(NoMistakeSteps(), before);
}

TEST_F(LessonControllerTest, ALessonThatCannotBePlayedGoesHomeWithANotice) {
    // The JSON is valid and the lesson exists, but it holds no questions. The lesson scene still
    // opens; it builds no progress marks, shows the notice and leaves for home after
    // REJECTED_NOTICE, with 1 s to spare for the change of scene.
    resources.texts["Topics/topicT"] = R"({"lessons": [{"questions": []}]})";
    Start("T", 0);
    ASSERT_TRUE(Toast::instance);
    EXPECT_TRUE(Toast::instance->isShowing);
    EXPECT_TRUE(Controller().quesProgresses.empty());
    Seconds(GameController::REJECTED_NOTICE + 1.0f);
    EXPECT_EQ(stage.CurrentSceneIndex(), SceneNumber(SceneIndex::Home));
}

}  // namespace
}  // namespace Orvane
