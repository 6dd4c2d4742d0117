// A stored achievement record, as the preferences hold it: a record that reads
// is written back and reads again to the same achievement.
#include "fuzz/FuzzInput.h"
#include "rewards/AchievementRecord.h"

#include <cstdlib>

using namespace Orvane;

namespace {

bool Same(const Achievement& a, const Achievement& b) {
    return a.id == b.id && a.description == b.description && a.icon == b.icon &&
           a.isUnlocked == b.isUnlocked && a.type == b.type && a.totalStep == b.totalStep &&
           a.currentStep == b.currentStep && a.reward.type == b.reward.type &&
           a.reward.number == b.reward.number && a.reward.received == b.reward.received;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::optional<Achievement> read = AchievementRecord::ParseText(Fuzz::Text(data, size));
    if (!read) return 0;
    const std::optional<Achievement> again = AchievementRecord::ParseText(AchievementRecord::Write(*read));
    if (!again || !Same(*read, *again)) std::abort();
    return 0;
}
