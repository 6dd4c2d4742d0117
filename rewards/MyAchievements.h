#pragma once

#include "rewards/Achievements.h"

#include <optional>

namespace Orvane {

// This app's achievement rules: five kinds (TaskType), one shown achievement
// per kind (the first of its chain whose reward is not taken), progress only
// on the shown one while it is still locked, and rewards paid in rubies
// through the claim dialog.
class MyAchievements final : public Achievements {
public:
    enum class TaskType { CollectStar = 0, CollectCrown = 1, NoMistake = 2, EarnScore = 3, BuyItem = 4 };
    static constexpr int TASK_TYPE_COUNT = 5;

    // Created on first use, lives for the whole run.
    static MyAchievements& instance();

    MyAchievements() { maxShown = TASK_TYPE_COUNT; }

    static const char* TaskTypeName(TaskType type);

    std::vector<Achievement> GetAchievementsToShow() const override;
    // Stores the reward's number of rubies (whatever its type says) as owed
    // and opens the claim dialog over the current one: its claim button
    // credits them, closing it declines them; either settles the debt.
    void Reward(const Achievement& ach) override;
    // Offers again each reward still owed: its claim dialog was open when the
    // app was killed or closed.
    void OfferOwedRewards();
    // Where a taken reward waits until its claim dialog is answered.
    static std::string OwedKey(std::string_view id);
    // Answers an owed reward as its claim dialog does: claimed, its rubies are
    // credited; either way the debt is settled. The claim button wraps it in
    // one store transaction.
    static void SettleOwed(const std::string& owedKey, std::int32_t amount, bool claimed);
    std::string BuildType(int type, std::string_view additionalParam) const override;
    std::vector<Achievement> GetMatchAchievement(std::string_view strType) const override;

    using Achievements::Check;
    void Check(TaskType type, std::int32_t step, bool onlyUpdate, std::string_view additionalParam = "");

    // The first achievement of the kind, in the whole list, that is not unlocked.
    Achievement* FindNextMatchAchievement(std::string_view strType);
    // The shown achievements that are unlocked and whose reward is not taken.
    std::vector<Achievement> GetAchievementNeedtoReceive() const;

    // Takes the reward of an unlocked achievement: marks it received and saves
    // it (it counts as taken even if the claim is then closed without
    // claiming), offers the rubies, and brings the next of its chain forward,
    // all in one store transaction.
    // A next star or crown achievement starts at the learner's current total,
    // unclamped and still locked until the next Check of its kind. Answers
    // the next achievement, or nothing when the chain is done.
    std::optional<Achievement> TakeReward(std::string_view id);
};

}  // namespace Orvane
