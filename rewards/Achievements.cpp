/*
 * Keeps the achievement list in memory and mirrors its progress into the preferences store as one
 * JSON record per id. Load builds the list, and UpdateData then lays the stored progress over it,
 * so it must run after Load. Progress events enter through Check, which lets the virtual BuildType
 * and GetMatchAchievement pick the targets and passes each to Increasement, where the step is
 * applied and saved. Lookups go by id and return pointers into the vector, which a later Load
 * invalidates.
 */
#include "rewards/Achievements.h"

#include "course/CPlayerPrefs.h"
#include "course/CUtils.h"
#include "platform/core/Log.h"
#include "rewards/AchievementRecord.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <utility>

namespace Orvane {

std::string Achievements::RecordKey(std::string_view id) {
    return std::string(RECORD_PREFIX) + std::string(id);
}

std::vector<Achievement> Achievements::GetAchievementsToShow() const {
    std::vector<Achievement> shown;
    // The whole list is walked even once the limit is reached; entries past it are just not
    // copied. The result holds copies, so changing it does not touch the store.
    for (const Achievement& achievement : achievements)
        if (!achievement.reward.received && static_cast<int>(shown.size()) < maxShown)
            shown.push_back(achievement);
    return shown;
}

void Achievements::ReceiveReward(std::string_view achivementID) {
    Achievement* achievement = GetAchievement(achivementID);
    if (!achievement) return;
    // Set before Reward runs, so an override or an onRewardReceived listener that asks for the
    // achievements to show no longer gets this one.
    achievement->reward.received = true;
    Reward(*achievement);
    if (onRewardReceived) onRewardReceived();
}

void Achievements::Load(std::string_view json) {
    achievements.clear();
    // With exceptions turned off, malformed text yields a discarded value, which is not an array.
    // Bad JSON, empty text and a JSON object thus all end in the branch below, with the old list
    // already cleared.
    const nlohmann::json list = nlohmann::json::parse(json, nullptr, false);
    if (!list.is_array()) {
        Log("Achievements: the achievement list is not a JSON array; no achievements");
        return;
    }
    for (const nlohmann::json& element : list) achievements.push_back(AchievementRecord::Parse(element));
}

void Achievements::Check(int type, std::int32_t step, bool onlyUpdate, std::string_view additionalParam) {
    const std::string strType = BuildType(type, additionalParam);
    // The matches are copies, so Increasement looks each one up again by id to change the real
    // entry. An id that is listed twice therefore sends its progress to the first entry both
    // times.
    for (const Achievement& match : GetMatchAchievement(strType)) Increasement(match.id, step, onlyUpdate);
}

void Achievements::LoadFile(std::string_view filePath) {
    Load(CUtils::ReadFileContent(filePath).value_or(""));
}

void Achievements::UpdateData() {
    for (Achievement& achievement : achievements) {
        const std::optional<Achievement> stored = GetAchievementFromPref(achievement.id);
        if (!stored) continue;
        // Just these three fields are taken over; an achievement without a usable record keeps the
        // values parsed from the list.
        achievement.isUnlocked = stored->isUnlocked;
        achievement.reward.received = stored->reward.received;
        achievement.currentStep = stored->currentStep;
    }
}

Achievement* Achievements::GetAchievement(std::string_view id) {
    int index = -1;
    return GetAchievement(id, index);
}

const Achievement* Achievements::GetAchievement(std::string_view id) const {
    const auto found = std::find_if(achievements.begin(), achievements.end(),
                                    [id](const Achievement& achievement) { return achievement.id == id; });
    return found == achievements.end() ? nullptr : &*found;
}

// Reuses the const search and turns its pointer into an index by distance from the start of the
// vector, which gives a mutable element without casting away const.
Achievement* Achievements::GetAchievement(std::string_view id, int& index) {
    const Achievement* found = std::as_const(*this).GetAchievement(id);
    index = found ? static_cast<int>(found - achievements.data()) : -1;
    return found ? &achievements[static_cast<std::size_t>(index)] : nullptr;
}

std::optional<Achievement> Achievements::GetAchievementFromPref(std::string_view id) const {
    const std::string key = RecordKey(id);
    if (!CPlayerPrefs::HasKey(key)) return std::nullopt;
    const std::string record = CPlayerPrefs::GetString(key);
    if (record.empty()) return std::nullopt;
    std::optional<Achievement> parsed = AchievementRecord::ParseText(record);
    if (!parsed)
        Log("Achievements: the stored record \"" + key + "\" is not a JSON object; the list's values stay");
    return parsed;
}

void Achievements::SaveAchievement(const Achievement& ach) {
    CPlayerPrefs::SetString(RecordKey(ach.id), AchievementRecord::Write(ach));
    CPlayerPrefs::Save();
}

void Achievements::SaveAchievement(std::string_view id) {
    if (const Achievement* achievement = GetAchievement(id)) SaveAchievement(*achievement);
}

void Achievements::SaveAllAchievements() {
    // Each call also saves the preferences store, so a list of 20 achievements causes 20 saves.
    for (const Achievement& achievement : achievements) SaveAchievement(achievement);
}

void Achievements::Increasement(std::string_view id, std::int32_t step, bool onlyUpdate) {
    Achievement* achievement = GetAchievement(id);
    if (!achievement) return;
    // Added in 64 bits so that a large step cannot overflow before the clamp. With currentStep 3,
    // totalStep 5 and step 4, adding gives 7, clamped to 5 and complete; onlyUpdate gives 4, not
    // complete. totalStep must not be negative, because std::clamp needs its lower bound no higher
    // than its upper one.
    const std::int64_t value = onlyUpdate ? step : std::int64_t{achievement->currentStep} + step;
    achievement->currentStep =
        static_cast<std::int32_t>(std::clamp<std::int64_t>(value, 0, achievement->totalStep));
    const bool complete = achievement->currentStep == achievement->totalStep;
    // Never cleared here: a later onlyUpdate call that lowers currentStep leaves the achievement
    // unlocked.
    if (complete) achievement->isUnlocked = true;
    // Saved before the callback, so a listener that reads the stored record finds the new
    // progress.
    SaveAchievement(*achievement);
    if (complete && onAchievementComplete) onAchievementComplete();
}

}  // namespace Orvane
