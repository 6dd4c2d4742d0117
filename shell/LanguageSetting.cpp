/*
 * Lists the stored language first and the device's after it, then loads the one
 * Translation::Choose picks from that order.
 */
#include "shell/LanguageSetting.h"

#include "course/CPlayerPrefs.h"
#include "platform/services/Translation.h"

#include <algorithm>
#include <vector>

namespace Orvane {

void LanguageSetting::Apply() {
    std::vector<std::string> preferred;
    if (std::string stored = CPlayerPrefs::GetString(KEY, ""); !stored.empty()) preferred.push_back(stored);
    preferred.insert(preferred.end(), Translation::deviceLanguages.begin(),
                     Translation::deviceLanguages.end());
    Translation::SetLanguage(Translation::Choose(preferred));
}

void LanguageSetting::Choose(std::string_view code) {
    // Stored before Apply, which reads the setting back from the preferences.
    CPlayerPrefs::SetString(KEY, std::string(code));
    CPlayerPrefs::Save();
    Apply();
}

std::string LanguageSetting::Next() {
    const std::vector<std::string> languages = Translation::Available();
    const auto current = std::find(languages.begin(), languages.end(), Translation::Language());
    // The last language wraps round to the first, and a current language that is not in the list
    // also leads to the first.
    if (current == languages.end() || current + 1 == languages.end()) return languages.front();
    return *(current + 1);
}

}  // namespace Orvane
