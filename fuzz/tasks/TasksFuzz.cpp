// The packaged achievement list ("tasks"), as a damaged package may hold it:
// any text loads as a list (empty when it is none), the stored records apply
// to it, and every kind of progress, saved and shown, runs without a fault.
#include "fuzz/FuzzInput.h"
#include "platform/services/MemoryPreferencesStore.h"
#include "platform/services/ScopedServices.h"
#include "rewards/MyAchievements.h"

using namespace Orvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    MemoryPreferencesStore store;
    const ScopedServices services({.preferences = &store});
    MyAchievements achievements;
    achievements.Load(Fuzz::Text(data, size));
    achievements.UpdateData();
    for (int type = 0; type < MyAchievements::TASK_TYPE_COUNT; ++type) {
        achievements.Check(static_cast<MyAchievements::TaskType>(type), 1, false);
        achievements.Check(static_cast<MyAchievements::TaskType>(type), 2147483647, false);
    }
    achievements.GetAchievementsToShow();
    achievements.GetAchievementNeedtoReceive();
    return 0;
}
