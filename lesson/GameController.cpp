/*
 * Plays a lesson from scene start to the last answer. Start reads the countdown mode, loads the
 * questions, places the stars and opens question 0; LoadQuestion then resets the screen and, after
 * a short delay, starts drawing and the countdown. From there buttonState decides what a press
 * does: check, go on or show the result. A right answer moves on by itself through a timer, while
 * a wrong one waits for the button. Update, the checks and the button share timerRunning, pastTime
 * and quesIndex.
 */
#include "lesson/GameController.h"

#include "course/CUtils.h"
#include "course/Utils.h"
#include "layouts/DrawBox.h"
#include "layouts/QuestionLayout.h"
#include "lesson/Compliment.h"
#include "lesson/CountdownSetting.h"
#include "lesson/LessonVoice.h"
#include "lesson/MisreadOffer.h"
#include "lesson/QuestionRecord.h"
#include "platform/core/Log.h"
#include "platform/scene/Instantiate.h"
#include "platform/services/Translation.h"
#include "shell/ReadAloud.h"
#include "shell/Sound.h"
#include "shell/Timer.h"
#include "shell/Toast.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace Orvane {
namespace {

struct ButtonLook {
    const char* label;
    int picture;  // 0 disabled, 1 enabled, 2 continue
};
// Indexed by ButtonState, so the rows must keep the order of that enum. Continue and Finish share
// picture 2 and differ only in the label.
constexpr ButtonLook BUTTON_LOOKS[] = {
    {N_("Check"), 0}, {N_("Check"), 1}, {N_("Continue"), 2}, {N_("Ok"), 2}};

}  // namespace

void GameController::Awake() {
    instance = *this;
    BaseController::Awake();
}

void GameController::OnDestroy() {
    // Another controller may have put itself in instance since this one's Awake; its reference
    // must survive this destruction.
    if (instance.Get() == this) instance.Reset();
    BaseController::OnDestroy();
}

void GameController::Start() {
    BaseController::Start();
    if (doneBtn) doneBtn->onClick = [this] { OnButtonClick(); };
    if (pauseBtn) pauseBtn->onClick = [this] { PauseClick(); };
    if (eraseBtn)
        eraseBtn->onClick = [this] {
            if (questionLayout) questionLayout->EraseLast();
        };
    // Loading a question disables the button, so a change of the text is what makes Check
    // available.
    if (questionLayout) questionLayout->onTextChanged = [this] { UpdateButtonState(CheckEnabled); };
    if (livesText) {
        livesText->text.clear();
        if (Image* heart = livesText->GetNode().Parent()->GetComponent<Image>())
            heart->picture = unlimitHeart;
    }
    // Read before the questions are set up: both the star thresholds and each question's allowance
    // are multiplied by this mode's factor.
    countdownMode = CountdownSetting::Get();
    // Without a countdown there is nothing to watch.
    if (countdownMode == CountdownSetting::Off && timerProgress)
        if (Node* bar = timerProgress->GetNode().Parent()) bar->SetActive(false);
    topicID = Utils::GetCurrentTopic();
    lessonIndex = Utils::GetCurrentLessonInTopic(topicID);
    questions = LoadLesson(topicID);
    // LoadQuestion indexes the list without a check, so an empty lesson has to stop here.
    if (questions.empty()) {
        RejectLesson();
        return;
    }
    SpawnQuesProgress(static_cast<int>(questions.size()));
    // Needs the loaded questions, and must come before any score is set: while starScores is still
    // all zeros, even a score of 0 would count as three stars.
    UpdateStarPosition();
    lessonStart_ = Now();
    quesIndex = 0;
    LoadQuestion(0);
}

void GameController::RejectLesson() {
    Log("GameController: lesson " + std::to_string(lessonIndex) + " of topic " + topicID +
        " cannot be played; back home");
    if (Toast* toast = Toast::instance.Get())
        toast->ShowMessage(Tr("This lesson cannot be opened."), REJECTED_NOTICE);
    UpdateButtonState(CheckDisabled);
    Timer::Schedule(*this, REJECTED_NOTICE, [] { CUtils::LoadScene(Orvane::SceneIndex::Home, true); });
}

void GameController::Update(float) {
    if (!timerRunning) return;
    const double now = Now();
    // Time is summed from clock readings, not frame lengths. Whoever sets timerRunning must set
    // lastTime to the present as well, or the idle gap would be counted as used time.
    pastTime += now - lastTime;
    lastTime = now;
    ShowTimeLeft(totalTime - pastTime);
}

void GameController::ShowTimeLeft(double remaining) {
    // Past the allowance the bar keeps its last fill: running out ends nothing,
    // a right answer still scores.
    if (remaining >= 0.0 && timerProgress) {
        timerProgress->fillAmount = static_cast<float>(remaining / totalTime);
        // With 15 seconds allowed, the late colour starts below 3.75 seconds left.
        timerProgress->color = remaining < totalTime * LATE_SHARE ? timerLateColor : timerColor;
    }
    // Rounded up, so 0.2 seconds left still reads 1 and the label reaches 0 only when nothing is
    // left.
    if (timerText) timerText->text = std::to_string(static_cast<int>(std::ceil(std::max(0.0, remaining))));
    if (remaining >= 0.0 || timeUp) return;
    // Keeps the note and the sound to once per question, although Update calls this on each frame;
    // LoadQuestion clears it.
    timeUp = true;
    if (timeUpNote) timeUpNote->SetActive(true);
    if (Sound* sound = Sound::instance.Get()) sound->Play(Sound::Others::TimeUp);
}

// The index must be within questions: Start has refused an empty list and LoadNextQuestion
// compares with the size first.
void GameController::LoadQuestion(int index) {
    const Question& question = questions[index];
    totalTime = CalculateTotalTime(question) *
                CountdownSetting::AllowanceFactor(static_cast<CountdownSetting::Mode>(countdownMode));
    timeUp = false;
    if (timeUpNote) timeUpNote->SetActive(false);
    // Refills the bar from the previous question's level. totalTime has to be set by now, as the
    // fill is a share of it.
    ShowTimeLeft(totalTime);
    SetProgressQuestionState(index, Current);
    UpdateButtonState(CheckDisabled);
    if (draftBox) draftBox->ClearDrawing();
    if (questionLayout) questionLayout->LoadTypeLayout(question);
    if (flashAnim) flashAnim->SetTrigger("show");
    if (questionLayout) questionLayout->SetUpQuestion(question);
    if (index < LessonVoice::INSTRUCTED_QUESTIONS) ReadAloud::Say(LessonVoice::Instruction());
    // The boxes take a frame to settle; drawing and the countdown start after.
    Timer::Schedule(*this, START_DELAY, [this] {
        EnableDrawing(true);
        if (questionLayout) questionLayout->DisableGroupLayout();
        timerRunning = true;
        lastTime = Now();
        pastTime = 0.0;
    });
}

// Past the last question quesIndex stays equal to the size, so code that can run after this must
// compare it before indexing, as Describe does.
void GameController::LoadNextQuestion() {
    ++quesIndex;
    if (quesIndex < static_cast<int>(questions.size()))
        LoadQuestion(quesIndex);
    else
        Timer::Schedule(*this, END_DELAY, [this] { ShowEndDialog(); });
}

void GameController::EnableDrawing(bool enable) {
    if (questionLayout) questionLayout->EnableDrawing(enable);
}

void GameController::UpdateButtonState(int state) {
    // The state indexes BUTTON_LOOKS directly; one outside the enum is logged and leaves the
    // button as it was.
    if (state < CheckDisabled || state > Finish) {
        Log("GameController: no button state " + std::to_string(state));
        return;
    }
    buttonState = state;
    const ButtonLook& look = BUTTON_LOOKS[state];
    const std::string* pictures[] = {&doneDisableSprite, &doneEnableSprite, &continueSprite};
    if (doneText) {
        doneText->text = Tr(look.label);
        if (look.picture < static_cast<int>(doneTextColors.size()))
            doneText->color = doneTextColors[look.picture];
    }
    if (doneBtn) {
        doneBtn->interactable = state != CheckDisabled;
        if (Image* face = doneBtn->targetGraphic.Get()) face->picture = *pictures[look.picture];
    }
}

void GameController::OnButtonClick() {
    // Stopped before the check, so that pastTime stands still while the answer is recorded and
    // scored.
    timerRunning = false;
    switch (buttonState) {
        case Finish: ShowEndDialog(); break;
        case Continue: LoadNextQuestion(); break;
        case CheckEnabled: CheckQuestion(); break;
        default: break;
    }
}

void GameController::CheckQuestion() {
    EnableDrawing(false);
    if (!questionLayout) return;
    questionLayout->ShowText();
    const bool right = questionLayout->CheckAnswer(questions[quesIndex]);
    // Recorded before LearnWriting or UpdateAnswer acts on the layout, so the entry describes the
    // answer as checked. START_DELAY is added because pastTime starts at 0 only after that delay.
    checked_.push_back(QuestionRecord::Of(questions[quesIndex], right, START_DELAY + pastTime,
                                          questionLayout->Rewrites(),
                                          questionLayout->WrongDigits(questions[quesIndex])));
    Log("GameController: question " + std::to_string(quesIndex + 1) + " of " +
        std::to_string(questions.size()) + " answered " + (right ? "right" : "wrong"));
    if (!right) {
        // Reset before the pop-up, which is given the current run of right answers.
        sequentCorrect = 0;
        ShowCompliment(false);
        WrongAnswer();
        return;
    }
    ++sequentCorrect;
    questionLayout->LearnWriting();
    SetProgressQuestionState(quesIndex, Right);
    ShowCompliment(true);
    // With the countdown off, the time used is passed as 0 and a right answer earns its full
    // points.
    SetScore(score_ + RightAnswerScore(totalTime, countdownMode == CountdownSetting::Off ? 0.0 : pastTime));
    // Without this the button would still be in CheckEnabled during NEXT_DELAY, and another press
    // would record and score the same question again.
    UpdateButtonState(CheckDisabled);
    Timer::Schedule(*this, NEXT_DELAY, [this] { LoadNextQuestion(); });
}

// Uses questionLayout unchecked; CheckQuestion has already returned if there is none.
void GameController::WrongAnswer() {
    questionLayout->UpdateAnswer(questions[quesIndex]);
    ReadAloud::Say(LessonVoice::Correction(questions[quesIndex]));
    MisreadOffer::AfterWrongAnswer(*questionLayout, questions[quesIndex]);
    // Set after UpdateAnswer, so a text change reported while the correction is filled in cannot
    // leave the button on Check. In a lesson of ten, indexes 0 to 8 give Continue and 9 gives
    // Finish.
    UpdateButtonState(quesIndex < static_cast<int>(questions.size()) - 1 ? Continue : Finish);
    ++numWrong;
    SetProgressQuestionState(quesIndex, Wrong);
}

void GameController::ShowCompliment(bool right) {
    if (!complimentTemplate || !complimentContent) return;
    Node& spot = !right && consolationContent ? *consolationContent : *complimentContent;
    Node& node = Instantiate(*complimentTemplate, spot);
    node.localScale = {1.0f, 1.0f};
    node.anchoredPosition = {0.0f, 2.0f};
    if (Compliment* compliment = node.GetComponent<Compliment>())
        compliment->ShowRandom(right, sequentCorrect);
}

void GameController::SpawnQuesProgress(int num) {
    if (!quesProgressTemplate || !quesProgressContent) return;
    for (int i = 0; i < num; ++i) {
        Node& dot = Instantiate(*quesProgressTemplate, *quesProgressContent);
        dot.localScale = {1.0f, 1.0f};
        dot.name = "Dot" + std::to_string(i);
        // Appended in question order, so the dot at index i belongs to question i.
        quesProgresses.emplace_back(dot);
    }
}

void GameController::SetProgressQuestionState(int index, int state) {
    // There are no dots when the template or its parent is unset. The state is not checked here:
    // it indexes quesStates and must be a QuestionState.
    if (index < 0 || index >= static_cast<int>(quesProgresses.size()) || !quesProgresses[index]) return;
    if (Image* image = quesProgresses[index]->GetComponent<Image>()) {
        image->color = {1.0f, 1.0f, 1.0f, 1.0f};
        image->picture = quesStates[state];
    }
}

double GameController::Now() { return CUtils::GetCurrentTime(); }

}  // namespace Orvane
