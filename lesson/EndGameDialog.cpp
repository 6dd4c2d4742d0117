/*
 * Shows the result of a finished lesson, stores it and leads on to the next scene. Init records a
 * new result and grants its rubies, while InitGranted only displays one with a given amount. Both
 * go through Fill first, which sets the topic, lesson, stars and success that the later steps
 * read. Show then plays the stars one by one, and the two buttons end in Leave, which closes the
 * dialog and loads a scene after a delay.
 */
#include "lesson/EndGameDialog.h"

#include "course/CUtils.h"
#include "course/Topic.h"
#include "course/Utils.h"
#include "lesson/CountdownSetting.h"
#include "platform/core/LocalDate.h"
#include "platform/core/RandomSource.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Instantiate.h"
#include "platform/services/PreferencesTransaction.h"
#include "platform/services/Services.h"
#include "platform/services/Translation.h"
#include "rewards/CurrencyController.h"
#include "rewards/MyAchievements.h"
#include "shell/DialogController.h"
#include "shell/Sound.h"
#include "shell/Timer.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace Orvane {
namespace {

void PlaySound(Sound::Others type) {
    if (Sound* sound = Sound::instance.Get()) sound->Play(type, 1.0f);
}

}  // namespace

void EndGameDialog::Awake() {
    Dialog::Awake();
    if (nextButton) nextButton->onClick = [this] { OnNextClick(); };
    if (homeButton) homeButton->onClick = [this] { OnHomeClick(); };
}

// Touches only the dialog's own fields and widgets, so InitGranted can use it without storing
// anything. Zero stars count as a failure.
void EndGameDialog::Fill(int starCount, int score) {
    numStar = starCount;
    success = numStar > 0;
    currTopic = Utils::GetCurrentTopic();
    isPractice = Topic::IsPracticeId(currTopic);
    if (scoreText) scoreText->text = std::to_string(score);
    if (countdownText) countdownText->text = CountdownSetting::Label(CountdownSetting::Get());
    // NEXT needs both a regular lesson and a success; practice offers REPLAY even when it went
    // well, matching NextScene.
    if (nextBtnText) nextBtnText->text = !isPractice && success ? Tr("NEXT") : Tr("REPLAY");
    if (ruby) ruby->SetActive(success);
    if (failed) failed->SetActive(!success);
    // The lesson just played, also for the replay of a failed one.
    currLesson = Utils::GetCurrentLessonInTopic(currTopic);
}

// A failed lesson still enters the history, counts for the score achievements and adds its score;
// only rubies, stars and unlocking depend on success. `questions` is moved into the history and is
// not usable afterwards.
void EndGameDialog::Init(int starCount, int score, std::vector<PracticeQuestion> questions, float seconds) {
    Fill(starCount, score);
    // The whole result is stored or none of it: rubies, stars, unlock, achievements, score, history.
    PreferencesTransaction result;
    AppendToHistory(score, std::move(questions), seconds);
    if (success) {
        PlaySound(Sound::Others::Complete);
        GrantRubies();
        // Practice earns rubies but neither stars nor an unlocked lesson.
        if (!isPractice) RecordLesson();
        Celebrate();
    } else {
        PlaySound(Sound::Others::Failed);
    }
    MyAchievements::instance().Check(MyAchievements::TaskType::EarnScore, score, false, {});
    Utils::AddScore(score);
}

// Relies on Fill having set the topic, lesson, practice flag and stars. The values are given by
// position, so their order must match the record's fields.
void EndGameDialog::AppendToHistory(int score, std::vector<PracticeQuestion> questions, float seconds) {
    Services::History().Append({LocalDate::DateTimeText(CUtils::GetCurrentTime()), currTopic, currLesson,
                                isPractice, score, numStar, seconds, std::move(questions)});
}

// Credits no rubies and records nothing, so it can show a result whose reward was already given.
void EndGameDialog::InitGranted(int starCount, int score, int rubies) {
    Fill(starCount, score);
    ShowRubies(rubies);
}

void EndGameDialog::ShowRubies(int amount) {
    rubyAmount = amount;
    if (rubyText) rubyText->text = "x" + std::to_string(rubyAmount);
}

// With 3 stars, a base of 3 and 2 per star the amount is 3 + 3 * 2 = 9. ShowRubies sets
// `rubyAmount`, so it has to run before the credit, which then equals the number on screen.
void EndGameDialog::GrantRubies() {
    RandomSource& random = Services::Random();
    const int perStar = random.Range(0, 3);
    const int base = random.Range(1, 4);
    ShowRubies(base + numStar * perStar);
    CurrencyController::CreditBalance(rubyAmount);
}

void EndGameDialog::RecordLesson() {
    // Stored before the totals are read below, so that the achievements count this lesson's stars.
    Utils::SetNumStar(currTopic, currLesson, numStar);
    // Only the furthest unlocked lesson opens another, so replaying an earlier one changes nothing
    // here. Indexes count from 0: in a topic of 10 lessons, lesson 4 unlocks 5, while lesson 9
    // stays at min(9, 10) = 9.
    if (Utils::GetUnlockedLessonInTopic(currTopic) == currLesson)
        Utils::SetUnlockedLessonInTopic(currTopic,
                                        std::min(Utils::GetLessonCount(currTopic) - 1, currLesson + 1));
    MyAchievements& achievements = MyAchievements::instance();
    achievements.Check(MyAchievements::TaskType::CollectStar, Utils::GetTotalStar(), true, {});
    achievements.Check(MyAchievements::TaskType::CollectCrown, Utils::GetTotalCrown(), true, {});
}

// Places the copy in the middle of the dialog whatever position and rotation its template has,
// then activates it.
void EndGameDialog::Celebrate() {
    if (!endParticle) return;
    Node& effect = Instantiate(*endParticle, GetNode());
    effect.anchorMin = effect.anchorMax = {0.5f, 0.5f};
    effect.anchoredPosition = {0.0f, 0.0f};
    effect.rotation = 0.0f;
    effect.SetActive(true);
}

void EndGameDialog::Show() {
    Dialog::Show();
    // The stars wait for the dialog to be on screen: its delayed work runs only while it is active.
    if (!success) return;
    // Bounded by the star widgets there are, which also keeps the index in ShowStar within range.
    // The factor i + 1 makes the first star wait one interval too.
    const int shown = std::min(numStar, static_cast<int>(stars.size()));
    for (int i = 0; i < shown; ++i)
        Timer::Schedule(*this, STAR_SECONDS * (i + 1), [this, i] { ShowStar(i); });
}

void EndGameDialog::ShowStar(int index) {
    if (Animator* star = stars[index].Get()) star->SetTrigger("show");
}

// Not a plain query: it also sets the topic's current lesson, which the lesson scene is to open. A
// failure sets the same lesson again, and a success moves one on. After the last lesson the stored
// one is left alone and the way leads home.
Orvane::SceneIndex EndGameDialog::NextScene() {
    if (isPractice) return Orvane::SceneIndex::Lesson;
    if (!success) {
        Utils::SetCurrentLessonInTopic(currTopic, currLesson);
        return Orvane::SceneIndex::Lesson;
    }
    if (Utils::HasLesson(currTopic, currLesson + 1)) {
        Utils::SetCurrentLessonInTopic(currTopic, currLesson + 1);
        return Orvane::SceneIndex::Lesson;
    }
    return Orvane::SceneIndex::Home;
}

void EndGameDialog::OnNextClick() { Leave(NextScene()); }

void EndGameDialog::OnHomeClick() { Leave(Orvane::SceneIndex::Home); }

void EndGameDialog::Leave(Orvane::SceneIndex scene) {
    PlayClick();
    Close();
    // The dialog goes with its close animation, so the scene controller's own
    // dialog manager keeps the wait; it lives until the scene changes.
    Component* owner = DialogController::instance.Get();
    // Without a controller the dialog itself keeps the timer. The callback captures only `scene`,
    // so it uses nothing of the dialog when it runs.
    if (!owner) owner = this;
    Timer::Schedule(*owner, LOAD_DELAY, [scene] { CUtils::LoadScene(scene, true); });
}

// Each reference needs its line here, or a cloned dialog would go on using the widgets of its
// template.
void EndGameDialog::RemapReferences(const CloneMap& map) {
    Dialog::RemapReferences(map);
    for (Ref<Animator>& star : stars) map.Remap(star);
    map.Remap(scoreText);
    map.Remap(rubyText);
    map.Remap(nextBtnText);
    map.Remap(countdownText);
    map.Remap(nextButton);
    map.Remap(homeButton);
    map.Remap(ruby);
    map.Remap(failed);
    map.Remap(endParticle);
}

// Score, button and countdown are read from the widgets, so they report what is on screen, or an
// empty text where the widget is absent.
void EndGameDialog::Describe(nlohmann::json& state) const {
    Dialog::Describe(state);
    state["topic"] = currTopic;
    state["lesson"] = currLesson;
    state["numStar"] = numStar;
    state["success"] = success;
    state["isPractice"] = isPractice;
    state["score"] = scoreText ? scoreText->text : "";
    state["rubies"] = rubyAmount;
    state["next"] = nextBtnText ? nextBtnText->text : "";
    state["countdown"] = countdownText ? countdownText->text : "";
}

}  // namespace Orvane
