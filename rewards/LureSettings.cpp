/*
 * Reads and writes two stored on/off switches. A switch that was never written reads as on, and a
 * setter saves the store at once.
 */
#include "rewards/LureSettings.h"

#include "course/CPlayerPrefs.h"

namespace Orvane {
namespace {

void Store(std::string_view key, bool shown) {
    CPlayerPrefs::SetBool(key, shown);
    CPlayerPrefs::Save();
}

}  // namespace

bool LureSettings::VideoShown() { return CPlayerPrefs::GetBool(VIDEO_KEY, true); }
void LureSettings::SetVideoShown(bool shown) { Store(VIDEO_KEY, shown); }
bool LureSettings::GiftShown() { return CPlayerPrefs::GetBool(GIFT_KEY, true); }
void LureSettings::SetGiftShown(bool shown) { Store(GIFT_KEY, shown); }

}  // namespace Orvane
