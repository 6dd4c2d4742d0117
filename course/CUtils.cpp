/*
 * Keeps named action times in the preferences, measures waiting periods against the local wall
 * clock, reads packaged text and passes scene changes to the installed loader. Recording, checking
 * and counting down an action all build their key through ActionKey, so they meet at the same
 * stored double. Scene requests go through one shared loader pointer and are only logged while it
 * is null.
 */
#include "course/CUtils.h"

#include "course/CPlayerPrefs.h"
#include "platform/core/Log.h"
#include "platform/core/WallClock.h"
#include "platform/services/ResourceReader.h"
#include "platform/services/Services.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

constexpr double SECONDS_PER_DAY = 86400.0;

// Truncates toward zero into 32 bits; spans beyond the range saturate.
std::int32_t WholeSeconds(double seconds) {
    constexpr double low = std::numeric_limits<std::int32_t>::min();
    constexpr double high = std::numeric_limits<std::int32_t>::max();
    // NaN would pass through std::clamp unchanged, and converting it to an integer is undefined.
    if (std::isnan(seconds)) return 0;
    return static_cast<std::int32_t>(std::clamp(std::trunc(seconds), low, high));
}

}  // namespace

std::string CUtils::ActionKey(std::string_view action) { return std::string(action) + "_time"; }

double CUtils::GetCurrentTime() { return Orvane::Services::Clock().LocalSecondsSince1970(); }

double CUtils::GetCurrentTimeInDays() { return GetCurrentTime() / SECONDS_PER_DAY; }

void CUtils::SetActionTime(std::string_view action) { SetActionTime(action, GetCurrentTime()); }

void CUtils::SetActionTime(std::string_view action, double time) {
    CPlayerPrefs::SetDouble(ActionKey(action), time);
}

double CUtils::GetActionTime(std::string_view action) { return CPlayerPrefs::GetDouble(ActionKey(action)); }

bool CUtils::IsActionAvailable(std::string_view action, int time, bool availableFirstTime) {
    // Asked first because an absent key reads as time 0, which would look like an action done in
    // 1970. With 59.9 seconds elapsed the truncated span is 59, so a wait of 60 still holds.
    if (CPlayerPrefs::HasKey(ActionKey(action)))
        return WholeSeconds(GetCurrentTime() - GetActionTime(action)) >= time;
    if (availableFirstTime) return true;
    SetActionTime(action);
    return false;
}

double CUtils::GetActionRemainTime(std::string_view action, double period) {
    const double recorded = GetActionTime(action);
    // With 1000 recorded and a period of 100, time 1030 gives 70 and time 1200 gives 0.
    if (recorded == 0.0) return 0.0;
    return std::max(0.0, period - (GetCurrentTime() - recorded));
}

std::optional<std::string> CUtils::ReadFileContent(std::string_view path) {
    Orvane::Result<std::string> text = Orvane::Services::Resources().ReadText(path);
    if (!text) {
        Orvane::Log("ReadFileContent: " + text.ErrorMessage());
        return std::nullopt;
    }
    return std::move(text).Value();
}

void CUtils::LoadScene(int sceneIndex, bool useScreenFader) {
    if (sceneLoader_)
        sceneLoader_->LoadScene(sceneIndex, useScreenFader);
    else
        Orvane::Log("CUtils: no scene loader to load scene " + std::to_string(sceneIndex));
}

void CUtils::ReloadScene(bool useScreenFader) {
    if (sceneLoader_)
        sceneLoader_->ReloadScene(useScreenFader);
    else
        Orvane::Log("CUtils: no scene loader to reload the scene");
}
