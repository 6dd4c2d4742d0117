// The result dialog at the end of a lesson: what it shows, what it writes to
// the progress records and the ruby balance, and which lesson comes next.
#include "LessonStage.h"
#include "rewards/CurrencyController.h"
#include "rewards/MyAchievements.h"

namespace Orvane {
namespace {

// Five lessons of one question each; 4 + 5 is allowed 10 s, so the thresholds
// are 50, 40 and 60: a quick answer earns 3 stars, a late one 2, a wrong one 0.
constexpr const char* FIVE_LESSONS = R"({"lessons": [
    {"questions": [{"A": 4, "B": 5, "operation": "+"}]}, {"questions": [{"A": 4, "B": 5, "operation": "+"}]},
    {"questions": [{"A": 4, "B": 5, "operation": "+"}]}, {"questions": [{"A": 4, "B": 5, "operation": "+"}]},
    {"questions": [{"A": 4, "B": 5, "operation": "+"}]}]})";

enum class Play { Quick, Late, Wrong };

class LessonResultTest : public LessonStage {
protected:
    LessonResultTest() {
        resources.texts["Topics/topicU"] = FIVE_LESSONS;
        // As the home screen's job worker does before any lesson.
        MyAchievements::instance().LoadFile("tasks");
        MyAchievements::instance().UpdateData();
    }

    // Plays every question of the lesson on screen the same way and waits for the whole result.
    EndGameDialog& Finish(Play play) {
        // Read once up front, because the number differs between topics: a practice set is longer
        // than the single question of a topic U lesson.
        const int count = static_cast<int>(Controller().questions.size());
        for (int i = 0; i < count; ++i) {
            // Waits out this question's own allowance and a second more, so a right answer earns
            // 50 with no bonus.
            if (play == Play::Late) Seconds(Controller().totalTime + 1.0f);
            const int answer = Controller().questions[Controller().quesIndex].answer;
            Answer(play == Play::Wrong ? answer + 1 : answer);
            // A wrong answer waits for the button, a right one moves on by itself, so each needs
            // its own way to the next question.
            if (play == Play::Wrong)
                Tap("CheckButton");
            else
                Seconds(GameController::NEXT_DELAY + 0.1f);
        }
        Seconds(GameController::END_DELAY + 2.0f);  // the result, its stars one by one
        EndGameDialog* dialog = ResultDialog();
        EXPECT_NE(dialog, nullptr);
        return *dialog;
    }
    // The main button, then the fade into the next scene.
    void Next() {
        Tap("NextButton");
        // Callers read the scene index right afterwards, so the fade has to be over when this
        // returns.
        Seconds(1.0f);
    }
    static int EarnedScoreSteps() {
        // The return inside the loop gives the steps of the first match only; with no match the
        // result is 0.
        for (const Achievement& achievement : MyAchievements::instance().GetMatchAchievement("EarnScore"))
            return achievement.currentStep;
        return 0;
    }
    static int LitStars(const EndGameDialog& dialog) {
        int lit = 0;
        // A star still playing its "Show" animation is not counted, only one that has settled in
        // "Shown"; each true adds 1.
        for (const Ref<Animator>& star : dialog.stars) lit += star->IsInState("Shown");
        return lit;
    }
};

TEST_F(LessonResultTest, AFailedLessonStoresNothingButItsScore) {
    // Three questions: the first star needs 100 points, one right answer gives 80.
    UseLesson(R"({"A": 4, "B": 5, "operation": "+"}, {"A": 2, "B": 2, "operation": "+"},
                 {"A": 3, "B": 3, "operation": "+"})");
    const int balance = CurrencyController::GetBalance();
    const int earned = EarnedScoreSteps();
    Answer(9);
    Seconds(GameController::NEXT_DELAY + 0.1f);
    // The right answers are 4 and 6, so both of these fail and the score stays at 80, short of the
    // 100 for a first star.
    for (int wrong : {5, 7}) {
        Answer(wrong);
        Tap("CheckButton");
    }
    Seconds(1.0f);
    EndGameDialog* dialog = ResultDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->success);
    EXPECT_EQ(dialog->scoreText->text, "80");
    EXPECT_EQ(dialog->nextBtnText->text, "REPLAY");
    EXPECT_TRUE(dialog->failed->ActiveSelf());
    EXPECT_FALSE(dialog->ruby->ActiveSelf());
    EXPECT_EQ(LitStars(*dialog), 0);
    EXPECT_EQ(Plays("failed"), 1);
    EXPECT_EQ(CurrencyController::GetBalance(), balance);
    // No key at all, which differs from a stored 0: a failed lesson leaves no star record. Its
    // score still counts towards the total and the achievement below.
    EXPECT_FALSE(store.HasKey("numstar_topicT_lesson0"));
    EXPECT_EQ(Utils::GetUnlockedLessonInTopic("T"), 0);
    EXPECT_EQ(Utils::GetTotalScore(), 80);
    EXPECT_EQ(EarnedScoreSteps(), earned + 80);
}

TEST_F(LessonResultTest, APassedLessonShowsItsStarsCreditsRubiesAndStoresTheResult) {
    Start("U", 0);
    const int balance = CurrencyController::GetBalance();
    EndGameDialog& dialog = Finish(Play::Quick);
    EXPECT_TRUE(dialog.success);
    EXPECT_EQ(dialog.scoreText->text, "80");
    EXPECT_EQ(dialog.nextBtnText->text, "NEXT");
    EXPECT_TRUE(dialog.ruby->ActiveSelf());
    EXPECT_FALSE(dialog.failed->ActiveSelf());
    EXPECT_EQ(LitStars(dialog), 3);
    EXPECT_EQ(Plays("complete"), 1);
    // One to three, plus up to two a star.
    EXPECT_GE(dialog.rubyAmount, 1);
    // The amount varies, so the test checks the range, 1 to 9 for three stars, and then uses the
    // dialog's own figure for text and balance.
    EXPECT_LE(dialog.rubyAmount, 3 + 2 * 3);
    EXPECT_EQ(dialog.rubyText->text, "x" + std::to_string(dialog.rubyAmount));
    EXPECT_EQ(CurrencyController::GetBalance(), balance + dialog.rubyAmount);
    EXPECT_EQ(Utils::GetNumStar("U", 0), 3);
    EXPECT_EQ(Utils::GetUnlockedLessonInTopic("U"), 1);
    EXPECT_EQ(Utils::GetTotalScore(), 80);
}

TEST_F(LessonResultTest, StarsAppearOneAfterAnother) {
    Start("U", 0);
    Answer(9);
    Seconds(GameController::NEXT_DELAY + GameController::END_DELAY + 0.05f);
    EndGameDialog* dialog = ResultDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(LitStars(*dialog), 0);
    int previous = 0;
    for (int step = 1; step <= 3; ++step) {
        Seconds(EndGameDialog::STAR_SECONDS);
        // The newest star may be halfway through "Show" or already "Shown"; counting both keeps
        // the check free of the animation's length. At step 2 that is one settled star plus the
        // second one in either state.
        const int lit = LitStars(*dialog) + (dialog->stars[step - 1]->IsInState("Show") ? 1 : 0);
        EXPECT_EQ(lit, step) << "after " << step * EndGameDialog::STAR_SECONDS << " s";
        EXPECT_GT(lit, previous);
        previous = lit;
    }
}

TEST_F(LessonResultTest, UnlockingOpensOnlyTheLessonAfterTheFurthestOpenOne) {
    struct Case {
        const char* name;
        int open;  // the furthest lesson open before
        int played;
        int openAfter;
    };
    // Indexes start at 0, so five lessons end at 4 and passing the last one opens nothing. Playing
    // 2 with 2 open moves the mark to 3, while playing 1 with 2 open leaves it where it is.
    const Case cases[] = {
        {"the furthest open lesson", 2, 2, 3},
        {"a lesson passed before", 3, 2, 3},
        {"an earlier lesson", 2, 1, 2},
        {"the last lesson", 4, 4, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set for each case, because a pass in the case before may have moved the stored mark.
        Utils::SetUnlockedLessonInTopic("U", c.open);
        Start("U", c.played);
        Finish(Play::Quick);
        EXPECT_EQ(Utils::GetUnlockedLessonInTopic("U"), c.openAfter);
    }
}

TEST_F(LessonResultTest, AReplayWithFewerStarsLowersTheStoredStars) {
    // A late answer scores 50, which meets 50 and 40 but not 60, so two stars replace the stored
    // three: the record holds the latest pass, not the best.
    Utils::SetNumStar("U", 0, 3);
    Start("U", 0);
    EXPECT_EQ(Finish(Play::Late).numStar, 2);
    EXPECT_EQ(Utils::GetNumStar("U", 0), 2);
}

TEST_F(LessonResultTest, TheMainButtonChoosesTheNextScene) {
    struct Case {
        const char* name;
        std::string topic;
        int lesson;
        Play play;
        SceneIndex scene;
        int lessonAfter;  // the current lesson of the topic afterwards
    };
    // Lesson 4 is the last of topic U: its button still reads NEXT but leads home, and the current
    // lesson stays 4 since there is no 5.
    const Case cases[] = {
        {"passed: the next lesson", "U", 1, Play::Quick, SceneIndex::Lesson, 2},
        {"failed: the same lesson again", "U", 1, Play::Wrong, SceneIndex::Lesson, 1},
        {"the last lesson passed: home", "U", 4, Play::Quick, SceneIndex::Home, 4},
        {"practice: a fresh set", "+x", 0, Play::Quick, SceneIndex::Lesson, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Utils::SetUnlockedLessonInTopic(c.topic, c.lesson);
        Start(c.topic, c.lesson);
        EndGameDialog& dialog = Finish(c.play);
        const bool practice = c.topic == "+x";
        // Practice has no next lesson, so its button reads REPLAY even after a pass.
        EXPECT_EQ(dialog.nextBtnText->text, dialog.success && !practice ? "NEXT" : "REPLAY");
        Next();
        EXPECT_EQ(stage.CurrentSceneIndex(), static_cast<int>(c.scene));
        EXPECT_EQ(Utils::GetCurrentLessonInTopic(c.topic), c.lessonAfter);
        if (c.scene == SceneIndex::Lesson) {
            EXPECT_EQ(Controller().lessonIndex, c.lessonAfter);
        }
    }
}

TEST_F(LessonResultTest, APracticeResultCreditsRubiesButStoresNoLessonStars) {
    Start("+x", 0);
    const int balance = CurrencyController::GetBalance();
    EndGameDialog& dialog = Finish(Play::Quick);
    EXPECT_EQ(dialog.numStar, 3);
    EXPECT_EQ(dialog.nextBtnText->text, "REPLAY");
    EXPECT_EQ(LitStars(dialog), 3);
    EXPECT_EQ(CurrencyController::GetBalance(), balance + dialog.rubyAmount);
    EXPECT_FALSE(store.HasKey("numstar_topic+x_lesson0"));
    // The practice questions are generated, so the score is taken from the dialog; the total
    // started at 0 and must equal this one score. std::stoi throws on an empty text, which is
    // therefore read as 0.
    EXPECT_EQ(Utils::GetTotalScore(), dialog.scoreText->text == "" ? 0 : std::stoi(dialog.scoreText->text));
}

// A child may close the result with the back key, bring it back with "Ok",
// replay, go home, in any order: the lesson's score, rubies and achievement
// steps are granted once.
TEST_F(LessonResultTest, TheResultIsGrantedOnceWhateverIsPressed) {
    enum class Step { Back, Ok, Next, Home, PauseHome };
    struct Case {
        const char* name;
        std::vector<Step> steps;
    };
    // Back closes the result and uncovers the lesson, whose button still opens it again, so each
    // reopening is a chance to grant twice. In "replay, back" the key acts after a new lesson has
    // started, and that one has scored nothing.
    const Case cases[] = {
        {"back, Ok", {Step::Back, Step::Ok}},
        {"back, Ok, back, Ok", {Step::Back, Step::Ok, Step::Back, Step::Ok}},
        {"back, Ok, replay", {Step::Back, Step::Ok, Step::Next}},
        {"replay, back", {Step::Next, Step::Back}},
        {"back, Ok, home", {Step::Back, Step::Ok, Step::Home}},
        {"back, pause, home", {Step::Back, Step::PauseHome}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Stored values carry over from case to case, so each one measures against its own
        // starting point; the events are cleared because the End_Game count below is absolute.
        const int total = Utils::GetTotalScore();
        analytics.Clear();
        const int balance = CurrencyController::GetBalance();
        const int earned = EarnedScoreSteps();
        UseLesson(R"({"A": 4, "B": 5, "operation": "+"}, {"A": 2, "B": 3, "operation": "+"})");
        Answer(9);  // 80 points
        Seconds(GameController::NEXT_DELAY + 0.1f);
        Answer(4);  // wrong: "Ok" shows the result
        Tap("CheckButton");
        Seconds(1.0f);
        EndGameDialog* dialog = ResultDialog();
        ASSERT_NE(dialog, nullptr);
        // Kept as a number now, because the steps may close this dialog or leave its scene. One
        // right answer of two gives 80 of 160 points, enough to pass, so there are rubies that
        // could be credited twice.
        const int rubies = dialog->rubyAmount;
        for (Step step : c.steps) {
            switch (step) {
                case Step::Back: PressBack(); break;
                case Step::Ok: Tap("CheckButton"); break;
                case Step::Next: Tap("NextButton"); break;
                case Step::Home: Tap("HomeButton"); break;
                case Step::PauseHome:
                    Tap("PauseButton");
                    Seconds(0.5f);
                    Tap("HomeButton");
                    break;
            }
            // Lets each press finish its closing, opening or fade before the next one lands.
            Seconds(1.0f);
        }
        EXPECT_EQ(Utils::GetTotalScore(), total + 80);
        EXPECT_EQ(EarnedScoreSteps(), earned + 80);
        EXPECT_EQ(CurrencyController::GetBalance(), balance + rubies);
        int ends = 0;
        for (const AnalyticsEvent& event : analytics.Events()) ends += event.name == "End_Game";
        EXPECT_EQ(ends, 1);
    }
}

// Passed, failed or practice, the result has a way home besides the way on.
TEST_F(LessonResultTest, TheResultAlwaysOffersAWayHome) {
    struct Case {
        const char* name;
        std::string topic;
        Play play;
    };
    const Case cases[] = {
        {"passed", "U", Play::Quick}, {"failed", "U", Play::Wrong}, {"practice", "+x", Play::Quick}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Utils::SetUnlockedLessonInTopic("U", 1);
        Start(c.topic, 1);
        Finish(c.play);
        Node* result = stage.Find("EndGameDialog");
        ASSERT_NE(result, nullptr);
        // Searched below the dialog's own node, so a HomeButton elsewhere on the stage cannot
        // satisfy the check.
        Node* home = result->FindDescendant("HomeButton");
        ASSERT_NE(home, nullptr);
        EXPECT_TRUE(home->ActiveInHierarchy());
        Tap("HomeButton");
        Seconds(1.0f);
        EXPECT_EQ(stage.CurrentSceneIndex(), static_cast<int>(SceneIndex::Home));
        // Even after a pass the current lesson remains 1; moving on to 2 belongs to the main
        // button.
        EXPECT_EQ(Utils::GetCurrentLessonInTopic(c.topic), 1) << "the way home changes no lesson";
    }
}

}  // namespace
}  // namespace Orvane
