#include "TourShot.h"

#include "app/AppScenes.h"
#include "course/CUtils.h"
#include "course/Utils.h"
#include "course/screens/TopicButton.h"
#include "platform/Button.h"
#include "platform/Stage.h"
#include "rewards/ClaimDialog.h"
#include "rewards/MyAchievements.h"
#include "shell/DialogController.h"
#include "shell/DialogController.h"
#include "shell/Toast.h"

namespace Orvane {
namespace {

void OpenDialog(DialogType type) {
    if (DialogController* dialogs = DialogController::instance.Get()) dialogs->ShowDialog(type, DialogShow::REPLACE_CURRENT);
}

}  // namespace

std::vector<TourShot> TourShot::All() {
    const int home = static_cast<int>(SceneIndex::Home);
    const int lesson = static_cast<int>(SceneIndex::Lesson);
    return {
        {"home", home, {}, 1.0f},
        {"home_progress", home,
         [home](Stage& stage) {
             // A learner part way through the first group: rings, counts and an opened tile.
             for (int lesson = 0; lesson < 3; ++lesson) Utils::SetNumStar("1", lesson, 3 - lesson);
             Utils::SetUnlockedLessonInTopic("1", 3);
             Utils::SetNumStar("2", 0, 2);
             Utils::SetUnlockedLessonInTopic("2", 1);
             stage.LoadScene(home);
         },
         1.0f},
        {"home_lessons", home,
         [](Stage& stage) {
             if (Node* tile = stage.Find("Topic_1")) tile->GetComponent<TopicButton>()->OnClick();
         },
         1.0f},
        {"home_gift", home, [](Stage&) { OpenDialog(DialogType::DailyGift); }, 1.0f},
        {"home_shop", home, [](Stage&) { OpenDialog(DialogType::PetShop); }, 1.0f},
        {"home_notice", home,
         [](Stage&) {
             if (Toast* toast = Toast::instance.Get()) toast->ShowMessage("Please complete the previous lesson!", 2.0f);
         },
         0.5f},
        {"home_fading", home, [lesson](Stage&) { CUtils::LoadScene(lesson, true); }, 0.12f},
        {"lesson", lesson, {}, 1.0f},
        {"bench_preset", static_cast<int>(SceneIndex::Bench),
         [](Stage& stage) {
             if (Node* preset = stage.Find("Preset")) preset->GetComponentInChildren<Button>()->onClick();
         },
         0.5f},
        // Two goals reached (one claimable, one in progress) so the list shows both looks.
        {"dialog_achievements", home,
         [](Stage&) {
             MyAchievements& achievements = MyAchievements::instance();
             achievements.Check(MyAchievements::TaskType::NoMistake, 1, false);
             achievements.Check(MyAchievements::TaskType::EarnScore, 420, false);
             achievements.Check(MyAchievements::TaskType::CollectStar, 7, true);
             if (DialogController* dialogs = DialogController::instance.Get())
                 dialogs->ShowDialog(DialogType::Achievements, DialogShow::REPLACE_CURRENT);
         },
         1.0f},
        {"dialog_claim", home, [](Stage&) { ClaimDialog::ShowReward(50, nullptr); }, 1.0f},
    };
}

}  // namespace Orvane
