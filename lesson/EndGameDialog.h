#pragma once

#include "course/SceneIndex.h"
#include "platform/core/Ref.h"
#include "platform/scene/Animator.h"
#include "platform/scene/Cloneable.h"
#include "platform/scene/Node.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"
#include "shell/Dialog.h"

#include <string>
#include <vector>

namespace Orvane {

// The lesson's result: the score, the stars earned shown one after another, a
// random ruby reward when a star was earned, the stars and the unlocking of
// the next lesson written for a passed ordinary lesson, the achievements, the
// score added to the learner's total, and the way on (the next lesson, the
// same one again, or home).
class EndGameDialog final : public Cloneable<EndGameDialog, Dialog> {
public:
    static constexpr float STAR_SECONDS = 0.5f;  // before the first star and between stars
    static constexpr float LOAD_DELAY = 0.25f;   // from the button to the scene change

    // Scene data.
    std::vector<Ref<Animator>> stars;  // each with the trigger "show"
    Ref<Text> scoreText;
    Ref<Text> rubyText;
    Ref<Text> nextBtnText;
    Ref<Button> nextButton;  // bound to OnNextClick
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

    void Init(int starCount, int score);
    void OnNextClick();

    void Show() override;
    void RemapReferences(const CloneMap& map) override;
    void Describe(nlohmann::json& state) const override;

protected:
    void Awake() override;

private:
    void GrantRubies();
    void RecordLesson();
    void Celebrate();
    void ShowStar(int index);
    Orvane::SceneIndex NextScene();
};

}  // namespace Orvane
