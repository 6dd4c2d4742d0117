/*
 * Stores the countdown mode and derives its label, its successor and its time factor.
 */
#include "lesson/CountdownSetting.h"

#include "course/CPlayerPrefs.h"
#include "platform/services/Translation.h"

namespace Orvane {

// A stored 3 or -1 reads as Normal, so the cast stays within the enum.
CountdownSetting::Mode CountdownSetting::Get() {
    const int stored = CPlayerPrefs::GetInt(KEY, Normal);
    return stored >= 0 && stored < MODE_COUNT ? static_cast<Mode>(stored) : Normal;
}

void CountdownSetting::Set(Mode mode) {
    CPlayerPrefs::SetInt(KEY, mode);
    CPlayerPrefs::Save();
}

// After Off, (2 + 1) % 3 is 0, Normal; this needs modes numbered from 0 without gaps.
CountdownSetting::Mode CountdownSetting::Next(Mode mode) {
    return static_cast<Mode>((mode + 1) % MODE_COUNT);
}

int CountdownSetting::AllowanceFactor(Mode mode) { return mode == Relaxed ? 2 : 1; }

std::string CountdownSetting::Label(Mode mode) {
    switch (mode) {
        case Relaxed: return Tr("Countdown: relaxed");
        case Off: return Tr("Countdown: off");
        default: return Tr("Countdown: normal");
    }
}

}  // namespace Orvane
