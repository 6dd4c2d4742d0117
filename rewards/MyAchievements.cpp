/*
 * Narrows the inherited achievement list to one shown entry per kind and pays rewards so that an
 * unanswered claim is not lost. GetMatchAchievement and GetAchievementNeedtoReceive both filter
 * the list GetAchievementsToShow builds. A reward is first written under its owed key, then
 * offered, and SettleOwed removes the key on either answer; OfferOwedRewards picks up the keys
 * that are left.
 */
#include "rewards/MyAchievements.h"

#include "course/CPlayerPrefs.h"
#include "course/Utils.h"
#include "platform/services/PreferencesTransaction.h"
#include "rewards/ClaimDialog.h"
#include "rewards/CurrencyController.h"

#include <algorithm>

namespace Orvane {

MyAchievements& MyAchievements::instance() {
    static MyAchievements achievements;
    return achievements;
}

// These names are compared with the type strings of the achievement list, so both spellings must
// match exactly.
const char* MyAchievements::TaskTypeName(TaskType type) {
    switch (type) {
        case TaskType::CollectStar: return "CollectStar";
        case TaskType::CollectCrown: return "CollectCrown";
        case TaskType::NoMistake: return "NoMistake";
        case TaskType::EarnScore: return "EarnScore";
        case TaskType::BuyItem: return "BuyItem";
    }
    return "";
}

std::vector<Achievement> MyAchievements::GetAchievementsToShow() const {
    std::vector<Achievement> shown;
    // Walks the kinds in enum order. If the first star achievement is received and the second is
    // not, the second is shown and later ones wait. A kind with everything received adds nothing.
    for (int type = 0; type < TASK_TYPE_COUNT && static_cast<int>(shown.size()) < maxShown; ++type) {
        const std::string name = TaskTypeName(static_cast<TaskType>(type));
        const auto first =
            std::find_if(achievements.begin(), achievements.end(),
                         [&name](const Achievement& a) { return a.type == name && !a.reward.received; });
        if (first != achievements.end()) shown.push_back(*first);
    }
    return shown;
}

std::string MyAchievements::OwedKey(std::string_view id) { return "reward_owed_" + std::string(id); }

void MyAchievements::SettleOwed(const std::string& owedKey, std::int32_t amount, bool claimed) {
    if (claimed) CurrencyController::CreditBalance(amount);
    CPlayerPrefs::DeleteKey(owedKey);
}

namespace {

void Offer(const std::string& owed, std::int32_t amount) {
    // The callbacks capture copies because the dialog is answered after the caller's strings may
    // be gone.
    ClaimDialog::ShowReward(
        amount, [owed, amount] { MyAchievements::SettleOwed(owed, amount, true); },
        [owed, amount] { MyAchievements::SettleOwed(owed, amount, false); });
}

}  // namespace

void MyAchievements::Reward(const Achievement& ach) {
    const std::int32_t amount = ach.reward.number;
    // Written before the dialog opens, so a run that ends while it is open still leaves the debt
    // behind.
    CPlayerPrefs::SetInt(OwedKey(ach.id), amount);
    Offer(OwedKey(ach.id), amount);
}

void MyAchievements::OfferOwedRewards() {
    for (const Achievement& achievement : achievements) {
        const std::string owed = OwedKey(achievement.id);
        // The stored amount wins over the list's number, so the learner gets what was first
        // offered.
        if (achievement.reward.received && CPlayerPrefs::HasKey(owed))
            Offer(owed, CPlayerPrefs::GetInt(owed, achievement.reward.number));
    }
}

std::string MyAchievements::BuildType(int type, std::string_view) const {
    if (type < 0 || type >= TASK_TYPE_COUNT) return {};
    return TaskTypeName(static_cast<TaskType>(type));
}

std::vector<Achievement> MyAchievements::GetMatchAchievement(std::string_view strType) const {
    std::vector<Achievement> matches;
    // An unlocked achievement whose reward is still waiting stays the shown one of its kind, so
    // this answers nothing until the reward is taken.
    for (const Achievement& shown : GetAchievementsToShow())
        if (shown.type == strType && !shown.isUnlocked) matches.push_back(shown);
    return matches;
}

void MyAchievements::Check(TaskType type, std::int32_t step, bool onlyUpdate,
                           std::string_view additionalParam) {
    Achievements::Check(static_cast<int>(type), step, onlyUpdate, additionalParam);
}

Achievement* MyAchievements::FindNextMatchAchievement(std::string_view strType) {
    const auto next = std::find_if(achievements.begin(), achievements.end(), [strType](const Achievement& a) {
        return a.type == strType && !a.isUnlocked;
    });
    // Points into the achievements list itself, so TakeReward can change the entry in place; it
    // must not be kept across a change to the list.
    return next == achievements.end() ? nullptr : &*next;
}

std::vector<Achievement> MyAchievements::GetAchievementNeedtoReceive() const {
    std::vector<Achievement> waiting;
    for (const Achievement& shown : GetAchievementsToShow())
        if (shown.isUnlocked && !shown.reward.received) waiting.push_back(shown);
    return waiting;
}

std::optional<Achievement> MyAchievements::TakeReward(std::string_view id) {
    const Achievement* taken = GetAchievement(id);
    if (!taken) return std::nullopt;
    // Copied before the calls below, so finding the next one does not rely on the pointer staying
    // valid.
    const std::string type = taken->type;
    PreferencesTransaction take;
    ReceiveReward(id);
    SaveAchievement(id);
    Achievement* next = FindNextMatchAchievement(type);
    if (!next) return std::nullopt;
    if (next->type == TaskTypeName(TaskType::CollectCrown)) {
        // Stars and crowns are counted as running totals: with 40 stars collected, the next star
        // achievement starts at 40. Other kinds keep the step they have.
        next->currentStep = Utils::GetTotalCrown();
        SaveAchievement(*next);
    } else if (next->type == TaskTypeName(TaskType::CollectStar)) {
        next->currentStep = Utils::GetTotalStar();
        SaveAchievement(*next);
    }
    return *next;
}

}  // namespace Orvane
