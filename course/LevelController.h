#pragma once

namespace Orvane {

// The framework's level records, kept in the plain store (not through
// CPlayerPrefs). Nothing in the app writes them; a background chooser reads
// the current level.
class LevelController {
public:
    LevelController() = delete;

    static int CurrentLevel();   // "current_level", default 0
    static int UnlockedLevel();  // "unlocked_level", default 0
};

}  // namespace Orvane
