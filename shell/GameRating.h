#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Orvane {

// The rate-the-app action: sends the learner to the app's store page and
// remembers that it did ("is_game_rated" in the plain store).
class GameRating {
public:
    static constexpr std::string_view RATED_KEY = "is_game_rated";

    GameRating() = delete;

    // Raised first by RateGame when set; the achievements' job worker hangs
    // its onLink2Store here, since it lives in a later library.
    static inline std::function<void()> onRateGame;

    // onRateGame, then the store page, then IsGameRated = true.
    static void RateGame();
    // Opens the store page of the identifier (the packaged one unless a
    // received configuration names another) through the platform's opener.
    static void OpenStore();
    static void OpenStore(std::string_view identifier);
    static bool IsGameRated();
    static void SetGameRated(bool rated);
};

}  // namespace Orvane
