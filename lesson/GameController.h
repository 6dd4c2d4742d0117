#pragma once

#include "layouts/Question.h"
#include "platform/core/Color.h"
#include "platform/core/Ref.h"
#include "platform/scene/Animator.h"
#include "platform/scene/Cloneable.h"
#include "platform/scene/Node.h"
#include "platform/services/PracticeHistory.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "shell/BaseController.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Orvane {

class DrawBox;
class Group;
class QuestionLayout;

// The lesson scene's controller: loads the lesson's questions, puts them on
// screen one after another through the question layout, times each with a
// wall-clock countdown, checks the written answer when the check button is
// pressed, keeps the score with its bar and three stars, marks the progress
// dots and, after the last question, hands the stars and the score to the
// result dialog. Also the question model and its static operations.
class GameController final : public Cloneable<GameController, BaseController> {
public:
    // The question model lives with the layouts, which sit below the lesson and draw it.
    using Operation = Orvane::Operation;
    using Question = Orvane::Question;

    // Check button states; UpdateButtonState gives each its label and picture.
    enum ButtonState { CheckDisabled = 0, CheckEnabled = 1, Continue = 2, Finish = 3 };
    // Progress dot pictures: quesStates[state].
    enum QuestionState { Current = 0, Right = 1, Wrong = 2 };

    static constexpr int RightScore = 50;
    static constexpr int ScorePerSecond = 3;
    static constexpr float START_DELAY = 0.1f;      // from a question on screen to drawing and countdown
    static constexpr float NEXT_DELAY = 1.5f;       // from a right answer to the next question
    static constexpr float END_DELAY = 1.0f;        // from the last question to the result
    static constexpr float REJECTED_NOTICE = 2.0f;  // seconds the notice of an unplayable lesson shows
    static constexpr double LATE_SHARE = 0.25;      // the countdown's last quarter changes its colour

    static inline Ref<GameController> instance;

    // Scene references.
    Ref<Text> doneText;
    Ref<Button> doneBtn;
    std::string doneDisableSprite, doneEnableSprite, continueSprite;
    // The label's colour on each of the three pictures, in the same order.
    std::array<Color, 3> doneTextColors{};
    Ref<Button> pauseBtn;
    Ref<Button> eraseBtn;  // empties the box written last
    Ref<Text> livesText;
    std::string unlimitHeart;
    Ref<Text> scoreText;
    Ref<Image> scoreProgress;
    std::vector<Ref<Image>> stars;
    std::string activeStar;
    Ref<Image> timerProgress;
    Ref<Text> timerText;   // the whole seconds left
    Ref<Node> timeUpNote;  // shown once the allowance has run out
    Color timerColor{};    // the bar's fill, and in its last quarter
    Color timerLateColor{};
    Ref<Node> quesProgressContent;
    Ref<const Node> quesProgressTemplate;
    std::array<std::string, 3> quesStates;
    Ref<const Node> complimentTemplate;
    Ref<Node> complimentContent;  // the scene's top level, where praise pop-ups go
    // Where the consolation of a wrong answer pops up: off the sum, so the
    // correction under it can be read at once. Unset: with the praise.
    Ref<Node> consolationContent;
    Ref<Animator> flashAnim;
    Ref<QuestionLayout> questionLayout;
    Ref<DrawBox> draftBox;

    // Lesson state.
    std::string topicID;
    int lessonIndex = 0;
    std::vector<Question> questions;
    int quesIndex = 0;
    int buttonState = CheckDisabled;
    bool timerRunning = false;
    double lastTime = 0.0;
    double pastTime = 0.0;
    int totalTime = 15;
    int countdownMode = 0;  // CountdownSetting::Mode, read when the lesson starts
    bool timeUp = false;    // the current question's allowance has run out
    int maxScore = 0;
    std::array<int, 3> starScores{};
    int numStar = 0;
    int numWrong = 0;
    int sequentCorrect = 0;
    std::vector<Ref<Node>> quesProgresses;

    int Score() const { return score_; }
    // The questions checked so far, as the practice history keeps them.
    const std::vector<PracticeQuestion>& CheckedQuestions() const { return checked_; }
    // Also refreshes the score label, the bar and the stars.
    void SetScore(int value);

    void EnableDrawing(bool enable);
    void UpdateButtonState(int state);
    void OnButtonClick();
    // Stops the countdown under the pause dialog; ResumeGame starts it again
    // if it was running, without the time paused.
    void PauseClick();
    void ResumeGame();

    // "+", "-" and "×" map to their operations; every other text is division.
    static Operation ParseOperation(std::string_view op);
    // The one-character sign; anything but Add, Sub and Mul gives "÷".
    static std::string OperationToString(Operation op) { return Orvane::OperationToString(op); }
    // A + B, A − B, A × B or A ÷ B truncated toward zero. The result wraps to
    // 32 bits; a division by 0 is logged and answers 0.
    static int GetAnswer(int A, int B, Operation op);
    // The same answer before the wrap, so that a loader can refuse one that
    // does not fit 32 bits; a division by 0 answers 0 without a log line.
    static std::int64_t GetExactAnswer(int A, int B, Operation op);
    // A question with its answer and, for a division, its remainder.
    static Question MakeQuestion(int A, int B, Operation op);

    // The questions of the current lesson of the topic, or of a generated
    // practice set when the id contains "x". An empty list means the lesson
    // was rejected (the reason is logged); the caller goes back home.
    static std::vector<Question> LoadLesson(const std::string& topicId);
    // Ten generated questions for a practice id such as "+xx" or "÷x"; empty
    // (and logged) for an id that names no size class.
    static std::vector<Question> RandomQuestions(const std::string& id);
    // Seconds allowed for the question; drives the countdown and the score.
    static int CalculateTotalTime(const Question& ques);
    // A topic is open when it is its group's first, or when the learner passed
    // the first lesson of the topic before it in the same group.
    static bool IsUnlockedTopic(const Group& gr, const std::string& topicId);

    // The score of a lesson answered entirely right with no time used, each
    // allowance `allowanceFactor` times the usual.
    static int MaxScore(const std::vector<Question>& lesson, int allowanceFactor = 1);
    // The three star thresholds of a lesson of `count` questions.
    static std::array<int, 3> StarScores(int count, int bestScore);
    // Points for a right answer after `seconds` of an allowance of `allowed` seconds.
    static int RightAnswerScore(int allowed, double seconds);

    void Describe(nlohmann::json& state) const override;

protected:
    void Awake() override;
    void Start() override;
    void Update(float deltaSeconds) override;
    void OnDestroy() override;

private:
    void LoadQuestion(int index);
    void LoadNextQuestion();
    void SpawnQuesProgress(int num);
    void UpdateStarPosition();
    void UpdateScoreProgress();
    void SetProgressQuestionState(int index, int state);
    void CheckQuestion();
    void WrongAnswer();
    void ShowCompliment(bool right);
    void ShowEndDialog();
    void RejectLesson();
    // The bar's fill and colour, the seconds left and, once, the time-up note and sound.
    void ShowTimeLeft(double remaining);
    static double Now();

    int score_ = 0;
    std::vector<PracticeQuestion> checked_;
    double lessonStart_ = 0.0;
    double pausedAt_ = -1.0;  // while the pause dialog is open; else negative
    double pausedSeconds_ = 0.0;
    bool pausedCountdown_ = false;
    // The result is granted once; shown again (the back key closed it, "Ok"
    // brings it back) it shows the rubies it granted.
    bool resultGranted_ = false;
    int resultRubies_ = 0;
};

}  // namespace Orvane
