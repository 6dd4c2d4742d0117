#pragma once

#include "rewards/Achievement.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Orvane {

// The achievement store: the packaged list in its order (which is also the
// order of each kind's chain) with the learner's progress, one record per
// achievement under "achievement_" + id, through CPlayerPrefs.
// Stored records give only isUnlocked, isRewardReceived and currentStep;
// texts, totals and rewards always come from the packaged list, so a changed
// list keeps the learner's progress. The rules of this app are in MyAchievements.
class Achievements {
public:
    static constexpr std::string_view RECORD_PREFIX = "achievement_";

    virtual ~Achievements() = default;

    std::vector<Achievement> achievements;
    int maxShown = 2147483647;
    // Whenever an update leaves an achievement at its total.
    std::function<void()> onAchievementComplete;
    // After a reward is taken.
    std::function<void()> onRewardReceived;

    // Base: every achievement whose reward is not taken, up to maxShown.
    virtual std::vector<Achievement> GetAchievementsToShow() const;
    // Marks the reward taken, calls Reward, raises onRewardReceived. The caller saves.
    virtual void ReceiveReward(std::string_view achivementID);
    virtual void Reward(const Achievement&) {}
    // Replaces the list with the elements of a JSON array, in order; a text
    // that is not an array leaves the list empty (and is logged).
    virtual void Load(std::string_view json);
    virtual std::string BuildType(int, std::string_view) const { return {}; }
    virtual std::vector<Achievement> GetMatchAchievement(std::string_view) const { return {}; }
    // Applies a progress event to the matching achievements.
    virtual void Check(int type, std::int32_t step, bool onlyUpdate, std::string_view additionalParam = "");

    // Load with the packaged text resource filePath (empty when it is missing).
    void LoadFile(std::string_view filePath);
    // Copies the stored progress of every listed achievement that has a record.
    void UpdateData();

    Achievement* GetAchievement(std::string_view id);
    const Achievement* GetAchievement(std::string_view id) const;
    // Also gives the list position, -1 when absent.
    Achievement* GetAchievement(std::string_view id, int& index);
    // The stored record, nothing when it is absent, empty or unreadable.
    std::optional<Achievement> GetAchievementFromPref(std::string_view id) const;

    // Writes the record and saves the store at once.
    void SaveAchievement(const Achievement& ach);
    void SaveAchievement(std::string_view id);
    void SaveAllAchievements();

    // The progress rule: step replaces (onlyUpdate) or adds to currentStep,
    // clamped to 0..totalStep; reaching the total unlocks it (again each time)
    // and raises onAchievementComplete. Saves the achievement.
    void Increasement(std::string_view id, std::int32_t step, bool onlyUpdate);

    static std::string RecordKey(std::string_view id);
};

}  // namespace Orvane
