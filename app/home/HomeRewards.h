#pragma once

#include "app/Theme.h"

namespace Orvane {

class HomeController;
class Node;

// The rewards on the home screen: the daily gift button, bouncing while a gift
// waits, the video button with the time left until the next video on a badge,
// the pet dressed as the learner dressed it (a tap opens the shop), all three
// placed by the CornerLayout, and the rank card at the top of the map with the
// learner's title, badges and total score.
class HomeRewards {
public:
    static constexpr float GIFT_BUTTON = 112.0f;
    static constexpr float TIME_BADGE_HEIGHT = 40.0f;

    HomeRewards() = delete;
    // Each returns the node the corner layout places.
    static Node& AddGiftButton(Node& canvas, HomeController& controller);
    // With the scene's RewardedVideoCallBack.
    static Node& AddVideoButton(Node& canvas);
    static Node& AddPet(Node& canvas);
    static void AddRankCard(Node& map, HomeController& controller);
};

}  // namespace Orvane
