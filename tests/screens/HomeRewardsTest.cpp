/*
 * Checks the daily gift and the rank card of the home screen against the stored balance, gift
 * state and score. Both tests call Start again to see what a freshly loaded scene makes of the
 * store, so nodes are looked up anew after each load.
 */
#include "HomeStage.h"

#include "platform/scene/Animator.h"
#include "platform/widgets/Text.h"
#include "rewards/CurrencyController.h"
#include "rewards/DailyGift.h"
#include "rewards/GiftDialog.h"
#include "screens/HomeController.h"
#include "shell/DialogController.h"

namespace Orvane {
namespace {

using HomeRewardsTest = HomeStage;

TEST_F(HomeRewardsTest, TheGiftButtonBouncesUntilTheGiftIsClaimedThenRests) {
    Start();
    DailyGift& gift = *Stage().Find("GiftButton")->GetComponent<DailyGift>();
    EXPECT_TRUE(gift.hasGift);
    EXPECT_TRUE(gift.animator->IsInState("Waiting"));
    const int before = CurrencyController::GetBalance();

    Tap("GiftButton");
    runtime.RunSeconds(0.5f);
    ASSERT_TRUE(DialogController::instance->IsDialogShowing(DialogType::DailyGift));
    auto& dialog = dynamic_cast<GiftDialog&>(*DialogController::instance->current);
    // Taken from the open dialog before the claim, so the balance can be compared without touching
    // the dialog afterwards.
    const int reward = dialog.rewardRuby;
    EXPECT_EQ(dialog.reward->text, std::to_string(reward));
    EXPECT_TRUE(gift.animator->IsInState("Idle")) << "the bounce stops once the gift is opened";
    Tap("ClaimButton");
    runtime.RunSeconds(0.5f);
    EXPECT_EQ(CurrencyController::GetBalance(), before + reward);
    EXPECT_FALSE(gift.hasGift);
    EXPECT_FALSE(gift.button->interactable);

    Start();  // the same day: no second gift
    DailyGift& again = *Stage().Find("GiftButton")->GetComponent<DailyGift>();
    EXPECT_FALSE(again.hasGift);
    EXPECT_TRUE(again.animator->IsInState("Idle"));
}

TEST_F(HomeRewardsTest, TheRankCardShowsTheTitleTheBadgeAndTheTotalScore) {
    // A rank begins exactly at its threshold: 19999 points are still BRONZE with badge 0, and
    // 20000 are SILVER with badge 1.
    const struct {
        int score;
        const char* title;
        int badge;
    } cases[] = {{0, "BRONZE", 0}, {19999, "BRONZE", 0}, {20000, "SILVER", 1}, {1000000, "DIAMOND", 4}};
    for (const auto& c : cases) {
        // AddScore adds to what is stored, so the score of the case before has to go first.
        CPlayerPrefs::DeleteAll();
        Utils::AddScore(c.score);
        Start();
        EXPECT_EQ(Stage().Find("RankTitle")->GetComponent<Text>()->text, c.title);
        EXPECT_EQ(HomeController::instance->scoreText->text, std::to_string(c.score) + " points");
        // Looking at the five badges, not just the expected one, also shows that no second badge
        // is enlarged.
        for (int rank = 0; rank < 5; ++rank)
            EXPECT_FLOAT_EQ(Stage().Find("Rank_" + std::to_string(rank))->localScale.x,
                            rank == c.badge ? 1.5f : 1.0f)
                << c.score << ", badge " << rank;
    }
}

}  // namespace
}  // namespace Orvane
