/*
 * Reads two level numbers straight from the preferences store, answering 0 when the store yields
 * no value.
 */
#include "course/LevelController.h"

#include "course/PrefKeys.h"
#include "platform/services/PreferencesStore.h"
#include "platform/services/Services.h"

namespace Orvane {

int LevelController::CurrentLevel() {
    return Services::Preferences().GetInt(PrefKeys::CURRENT_LEVEL).value_or(0);
}

int LevelController::UnlockedLevel() { return Services::Preferences().GetInt("unlocked_level").value_or(0); }

}  // namespace Orvane
