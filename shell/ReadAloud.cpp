/*
 * Hands text to the platform's speech service, looked up anew on each call, after checking the
 * stored switch and the sound setting.
 */
#include "shell/ReadAloud.h"

#include "course/CPlayerPrefs.h"
#include "platform/services/Services.h"
#include "platform/services/Speech.h"
#include "platform/services/Translation.h"
#include "shell/Sound.h"

namespace Orvane {

bool ReadAloud::IsEnabled() { return CPlayerPrefs::GetBool(ENABLED_KEY, true); }

void ReadAloud::SetEnabled(bool enabled) {
    CPlayerPrefs::SetBool(ENABLED_KEY, enabled);
    if (!enabled) Stop();
}

void ReadAloud::Say(std::string_view text) {
    Speech* speech = Services::Current().speech;
    if (!speech || text.empty() || !IsEnabled() || Sound::IsMuted()) return;
    speech->Speak(text, Translation::Language());
}

// True means that a voice exists, not that it spoke: with sound muted nothing is said, yet the
// caller still gets true.
bool ReadAloud::SayInPlaceOfSound(std::string_view text) {
    Speech* speech = Services::Current().speech;
    if (!speech) return false;
    if (!Sound::IsMuted()) speech->Speak(text, Translation::Language());
    return true;
}

void ReadAloud::Stop() {
    if (Speech* speech = Services::Current().speech) speech->Stop();
}

}  // namespace Orvane
