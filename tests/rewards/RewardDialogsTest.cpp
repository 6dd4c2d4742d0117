/*
 * Runs the claim dialog, the task list and the balance label on a live stage, with clicks and
 * passing time. A claim dialog carries an amount and a callback, and the callback runs only when
 * its claim button is pressed. Claiming in the task list marks the task as taken, swaps its row
 * for the next in the chain and, after a delay, opens a claim dialog over the list; the rubies
 * come only from that second dialog. Raw pointers to rows and dialogs therefore last only until
 * the next close or claim, and Ref is used to watch them go.
 */
#include "tests/shell/DialogStage.h"

#include "platform/desktop/OpenSslStringCipher.h"
#include "platform/services/CipherSettings.h"

#include "platform/widgets/Text.h"
#include "rewards/AchievementItem.h"
#include "rewards/ClaimDialog.h"
#include "rewards/CurrencyBallance.h"
#include "rewards/CurrencyController.h"
#include "rewards/JobWorker.h"
#include "rewards/MyAchievements.h"

namespace Orvane {
namespace {

// The app's claim and task-list dialogs on a running stage, with the packaged
// achievement list loaded by a JobWorker.
class RewardDialogsTest : public DialogStage {
protected:
    RewardDialogsTest() {
        // The template list is indexed by the dialog type's number, so the enum and the list must
        // keep the same order.
        SetSlot(DialogType::Claim, *templates.Dialogs().List()[static_cast<std::size_t>(DialogType::Claim)]);
        stage.SceneRoot().CreateChild("Jobs").AddComponent<JobWorker>();
        // One frame lets the JobWorker start and load the tasks before a test reports progress on
        // them.
        RunFrames(1);
    }

    // The callback keeps a reference to grants, so the caller's counter must outlive the dialog. A
    // function that returns a value cannot use ASSERT, so a failure yields an empty Ref for the
    // caller to check.
    Ref<ClaimDialog> ShowClaim(int amount, int& grants) {
        EXPECT_TRUE(ClaimDialog::ShowReward(amount, [&grants] { ++grants; }));
        auto* dialog = dynamic_cast<ClaimDialog*>(controller->current.Get());
        EXPECT_NE(dialog, nullptr);
        RunSeconds(SHOWN);
        return dialog ? Ref<ClaimDialog>(*dialog) : Ref<ClaimDialog>();
    }

    // Calls the button's handler directly, without a pointer event. It returns void because ASSERT
    // needs that.
    void ClickIn(const Node& root, const std::string& buttonName) {
        Node* node = root.FindDescendant(buttonName);
        ASSERT_NE(node, nullptr) << buttonName;
        Button* button = node->GetComponentInChildren<Button>();
        ASSERT_TRUE(button && button->onClick) << buttonName << " is not bound";
        button->onClick();
    }

    // Collects the rows present now. The pointers go stale once a row is claimed, so call it again
    // after that.
    std::vector<AchievementItem*> Rows(const Dialog& list) const {
        std::vector<AchievementItem*> rows;
        const Node* content = list.GetNode().FindDescendant("Rows");
        for (std::size_t i = 0; content && i < content->ChildCount(); ++i)
            rows.push_back(content->Child(i).GetComponent<AchievementItem>());
        return rows;
    }

    static std::string Text(const Node& root, const std::string& name) {
        const Node* node = root.FindDescendant(name);
        return node && node->GetComponent<Orvane::Text>() ? node->GetComponent<Orvane::Text>()->text
                                                          : "<none>";
    }

private:
    // Members are set up before the constructor's body, so the cipher is already in force when the
    // JobWorker loads. It stands before withCipher_, which keeps a pointer to it.
    OpenSslStringCipher cipher_{CipherSettings::Load(resources).Value().cipherSalt};
    ScopedServices withCipher_{
        ScopedServices::CurrentWith([this](Services::Set& set) { set.cipher = &cipher_; })};
};

TEST_F(RewardDialogsTest, AClaimShowsItsAmountAndGrantsOnlyOnItsClaimButton) {
    int grants = 0;
    Ref<ClaimDialog> claim = ShowClaim(5, grants);
    ASSERT_TRUE(claim);
    EXPECT_EQ(Text(claim->GetNode(), "Amount"), "x5");
    EXPECT_EQ(Text(claim->GetNode(), "Title"), "You Got");
    EXPECT_EQ(claim->icon->picture, "ruby");
    Click(*claim, "ClaimButton");
    Click(*claim, "ClaimButton");  // a second press while closing grants nothing more
    RunSeconds(CLOSED);
    EXPECT_EQ(grants, 1);
    // The Ref turns empty once the closed dialog has been destroyed.
    EXPECT_EQ(claim.Get(), nullptr);
}

TEST_F(RewardDialogsTest, AClaimClosedAnyOtherWayGrantsNothing) {
    for (const bool useBackKey : {false, true}) {
        int grants = 0;
        Ref<ClaimDialog> claim = ShowClaim(50, grants);
        ASSERT_TRUE(claim);
        if (useBackKey)
            PressBack();
        else
            Click(*claim, "CloseButton");
        RunSeconds(CLOSED);
        EXPECT_EQ(claim.Get(), nullptr) << (useBackKey ? "back key" : "close button");
        EXPECT_EQ(grants, 0);
    }
    EXPECT_EQ(CurrencyController::GetBalance(), 100);
}

TEST_F(RewardDialogsTest, ClaimingATaskMarksItTakenEvenWhenTheClaimIsClosedAndTheNextTakesItsPlace) {
    // Ten stars complete the first task of the chain, which makes its row claimable.
    MyAchievements::instance().Check(MyAchievements::TaskType::CollectStar, 10, true);
    Ref<Dialog> list = Show(DialogType::Achievements, DialogShow::DONT_SHOW_IF_OTHERS_SHOWING);
    RunSeconds(SHOWN);
    ASSERT_TRUE(list);
    std::vector<AchievementItem*> rows = Rows(*list);
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0]->achivement.id, "collect_star_1");
    EXPECT_TRUE(rows[0]->claimBtn->ActiveSelf());
    EXPECT_EQ(rows[0]->countText->text, "") << "a claimable row shows its button instead of the count";
    EXPECT_FALSE(rows[1]->claimBtn->ActiveSelf());
    EXPECT_EQ(rows[1]->countText->text, "0/" + std::to_string(rows[1]->achivement.totalStep));

    // Taken before the click, because the row is destroyed by it and rows[0] would then dangle.
    Ref<AchievementItem> first = *rows[0];
    ClickIn(rows[0]->GetNode(), "ClaimButton");
    ClickIn(rows[0]->GetNode(), "ClaimButton");  // only the first press counts
    // Just past the delay, so the row has been swapped and the claim dialog has been opened.
    RunSeconds(AchievementItem::CLAIM_DELAY + 0.05f);
    EXPECT_EQ(first.Get(), nullptr);
    rows = Rows(*list);
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows.back()->achivement.id, "collect_star_2") << "the next of the chain comes at the end";
    auto* claim = dynamic_cast<ClaimDialog*>(controller->current.Get());
    ASSERT_NE(claim, nullptr) << "the claim opens over the list";
    EXPECT_EQ(Text(claim->GetNode(), "Amount"), "x5");
    EXPECT_TRUE(list->IsShowing());

    Click(*claim, "CloseButton");
    RunSeconds(CLOSED);
    EXPECT_EQ(CurrencyController::GetBalance(), 100);
    // A second instance knows only what was stored, so this shows that the taken mark was saved
    // and not merely held in memory. The rubies were given up by closing the claim.
    MyAchievements reread;
    reread.LoadFile(JobWorker::TASKS);
    reread.UpdateData();
    EXPECT_TRUE(reread.GetAchievement("collect_star_1")->reward.received);
}

TEST_F(RewardDialogsTest, ClaimingATaskAndPressingClaimCreditsItsRubies) {
    MyAchievements::instance().Check(MyAchievements::TaskType::NoMistake, 1, false);
    // A copy, as claiming changes the list. The same index 2 picks the row below, which relies on
    // the dialog showing tasks in this order.
    const Achievement goal = MyAchievements::instance().GetAchievementsToShow()[2];
    ASSERT_EQ(goal.type, "NoMistake");
    ASSERT_TRUE(goal.isUnlocked) << "the packaged list starts each chain small";
    // Read from the packaged list, so the test still holds if the amount there changes.
    const int reward = goal.reward.number;
    Ref<Dialog> list = Show(DialogType::Achievements, DialogShow::DONT_SHOW_IF_OTHERS_SHOWING);
    RunSeconds(SHOWN);
    ClickIn(Rows(*list)[2]->GetNode(), "ClaimButton");
    RunSeconds(AchievementItem::CLAIM_DELAY + SHOWN);
    auto* claim = dynamic_cast<ClaimDialog*>(controller->current.Get());
    ASSERT_NE(claim, nullptr);
    Click(*claim, "ClaimButton");
    RunSeconds(CLOSED);
    EXPECT_EQ(CurrencyController::GetBalance(), 100 + reward);
}

TEST_F(RewardDialogsTest, ABalanceLabelFollowsNotificationsUntilItIsDestroyed) {
    Node& node = stage.SceneRoot().CreateChild("Balance");
    Orvane::Text& label = node.AddComponent<Orvane::Text>();
    node.AddComponent<CurrencyBallance>();
    RunFrames(1);
    EXPECT_EQ(label.text, "100");
    CurrencyController::SetBalance(40);
    EXPECT_EQ(label.text, "100") << "SetBalance alone notifies nobody";
    // 40 + 2 gives 42 only if the label reads the balance anew; adding the increase to its shown
    // 100 would give 102.
    CurrencyController::CreditBalance(2);
    EXPECT_EQ(label.text, "42");
    // The frame that follows completes the removal; node and label must not be used afterwards.
    Destroy(node);
    RunFrames(1);
    CurrencyController::CreditBalance(1);  // must not reach the destroyed label
    EXPECT_EQ(CurrencyController::GetBalance(), 43);
}

}  // namespace
}  // namespace Orvane
