/*
 * Drives the daily gift and its dialog with a clock and a random source set by the test. Showing
 * the dialog draws an amount and displays it; only the claim click credits it and marks the day as
 * used. DailyGift then decides from the clock whether a gift is due, and UpdateState has to be
 * called for it to notice that time has moved on.
 */
#include "platform/core/SeededRandomSource.h"
#include "platform/scene/Stage.h"
#include "platform/services/ScopedServices.h"
#include "rewards/CurrencyController.h"
#include "rewards/DailyGift.h"
#include "rewards/GiftDialog.h"
#include "tests/course/PrefsTestServices.h"

#include <set>

namespace Orvane {
namespace {

// Seconds in a day, the unit of the test clock.
constexpr double DAY = 86400.0;
constexpr double MIDNIGHT = 20'000 * DAY;  // a local midnight

class DailyGiftTest : public PrefsTestServices {
protected:
    DailyGiftTest() {
        // Ten in the morning, well away from either midnight.
        clock.Set(MIDNIGHT + 10 * 3600);
        Node& root = stage.SceneRoot().CreateChild("Home");
        Node& node = root.CreateChild("Gift");
        gift = &node.AddComponent<DailyGift>();
        gift->button = node.AddComponent<Button>();
        Node& dialogNode = root.CreateChild("GiftDialog");
        dialog = &dialogNode.AddComponent<GiftDialog>();
        dialog->reward = dialogNode.CreateChild("Reward").AddComponent<Text>();
        // This link lets a claim switch the gift off at once: the claim test finds hasGift false
        // without calling UpdateState.
        dialog->dailyGift = *gift;
    }

    // Copies the set in force and swaps one entry, so the fixture's store and clock stay in use.
    static Services::Set WithRandom(RandomSource& random) {
        Services::Set set = Services::Current();
        set.random = &random;
        return set;
    }

    // Order matters: the source is built before the scope that points to it, and the stage,
    // declared later, is torn down while both still stand.
    SeededRandomSource random{7};
    ScopedServices withRandom{WithRandom(random)};
    Stage stage;
    DailyGift* gift = nullptr;
    GiftDialog* dialog = nullptr;
};

TEST_F(DailyGiftTest, AFirstStartHasAGift) {
    gift->UpdateState();
    EXPECT_TRUE(gift->hasGift);
    EXPECT_TRUE(gift->button->interactable);
}

TEST_F(DailyGiftTest, ClaimingPaysTheShownAmountOnceADayUntilLocalMidnight) {
    // One minute before midnight, so the next gift comes after 60 seconds. A rule of 24 hours
    // since the last claim would fail here.
    clock.Set(MIDNIGHT + DAY - 60);  // 23:59
    dialog->Show();
    const int shown = dialog->rewardRuby;
    EXPECT_EQ(dialog->reward->text, std::to_string(shown));
    dialog->OnClaimClick();
    EXPECT_EQ(CurrencyController::GetBalance(), CurrencyController::DEFAULT_CURRENCY + shown);
    EXPECT_FALSE(gift->hasGift);
    EXPECT_FALSE(gift->button->interactable);

    clock.Set(MIDNIGHT + DAY);  // 00:00 the next day
    gift->UpdateState();
    EXPECT_TRUE(gift->hasGift);
}

TEST_F(DailyGiftTest, ShowingWithoutClaimingPaysNothingAndAmountsStayWithin10To29) {
    // The set is sorted, so its first and last entries are the extremes. 400 draws over 20 amounts
    // leave room to meet both 10 and 29, and the fixed seed repeats the same draws on each run.
    std::set<int> amounts;
    for (int i = 0; i < 400; ++i) {
        dialog->Show();
        amounts.insert(dialog->rewardRuby);
    }
    EXPECT_EQ(*amounts.begin(), 10);
    EXPECT_EQ(*amounts.rbegin(), 29);
    EXPECT_EQ(CurrencyController::GetBalance(), CurrencyController::DEFAULT_CURRENCY);
    gift->UpdateState();
    EXPECT_TRUE(gift->hasGift) << "nothing was recorded";
}

}  // namespace
}  // namespace Orvane
