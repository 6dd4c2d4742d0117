#pragma once

#include "course/SceneIndex.h"
#include "platform/core/Ref.h"
#include "platform/scene/Animator.h"
#include "platform/scene/Cloneable.h"
#include "platform/scene/Node.h"
#include "platform/services/PracticeHistory.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"
#include "shell/Dialog.h"

#include <string>
#include <vector>

namespace Orvane {

// The lesson's result: the score, the stars earned shown one after another, a
// random ruby reward when a star was earned, the stars and the unlocking of
// the next lesson written for a passed ordinary lesson, the achievements, the
// score added to the learner's total, the way on (the next lesson, the same
// one again, or home) and, whatever the result, a way home.
class EndGameDialog final : public Cloneable<EndGameDialog, Dialog> {
public:
    static constexpr float STAR_SECONDS = 0.5f;  // before the first star and between stars
    static constexpr float LOAD_DELAY = 0.25f;   // from the button to the scene change

    // Scene data.
    std::vector<Ref<Animator>> stars;  // each with the trigger "show"
    Ref<Text> scoreText;
    Ref<Text> rubyText;
    Ref<Text> nextBtnText;
    Ref<Text> countdownText;  // the countdown setting the lesson ran under
    Ref<Button> nextButton;   // bound to OnNextClick
    Ref<Button> homeButton;   // bound to OnHomeClick
    Ref<Node> ruby;
    Ref<Node> failed;
    Ref<const Node> endParticle;

    // The result.
    std::string currTopic;
    int currLesson = 0;
    bool success = false;
    bool isPractice = false;
    int numStar = 0;
    int rubyAmount = 0;

    // Fills the result and grants it, and appends the lesson to the practice
    // history (Services::History()) with its result: once per lesson.
    // `seconds`: the whole lesson's.
    void Init(int starCount, int score, std::vector<PracticeQuestion> questions, float seconds);
    // Fills the result as Init did, for a result shown again, granting nothing.
    void InitGranted(int starCount, int score, int rubies);
    void OnNextClick();
    void OnHomeClick();

    void Show() override;
    void RemapReferences(const CloneMap& map) override;
    void Describe(nlohmann::json& state) const override;

protected:
    void Awake() override;

private:
    void Fill(int starCount, int score);
    void ShowRubies(int amount);
    void GrantRubies();
    void RecordLesson();
    void AppendToHistory(int score, std::vector<PracticeQuestion> questions, float seconds);
    void Celebrate();
    void ShowStar(int index);
    Orvane::SceneIndex NextScene();
    void Leave(Orvane::SceneIndex scene);
};

}  // namespace Orvane
