#pragma once

#include "app/Theme.h"

namespace Orvane {

class HomeController;
class Node;

// The rewards on the home screen: the daily gift button, floating at the
// lower right and bouncing while a gift waits, the video button above it with
// the time left until the next video on a badge, and the rank card at the top
// of the map with the learner's title, badges and total score.
class HomeRewards {
public:
    static constexpr float GIFT_BUTTON = 112.0f;
    static constexpr float TIME_BADGE_HEIGHT = 40.0f;
    // How high the floating gift and video buttons reach from the screen's bottom.
    static constexpr float FLOATING_HEIGHT = Theme::MARGIN + 2.0f * GIFT_BUTTON + TIME_BADGE_HEIGHT;

    HomeRewards() = delete;
    static void AddGiftButton(Node& canvas, HomeController& controller);
    // With the scene's RewardedVideoCallBack.
    static void AddVideoButton(Node& canvas);
    static void AddRankCard(Node& map, HomeController& controller);
};

}  // namespace Orvane
