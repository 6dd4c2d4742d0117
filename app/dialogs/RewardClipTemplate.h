#pragma once

#include "platform/scene/Node.h"

#include <memory>

namespace Orvane {

// The reward clip the built-in video provider plays: over a dimmed screen, a
// card where the pet in its party hat jumps for joy under a shower of stars
// for RewardClip::DURATION seconds, a bar filling as it plays, and the round
// close control on the card's corner once it has played.
class RewardClipTemplate {
public:
    static constexpr float CARD_WIDTH = 520.0f;
    static constexpr float CARD_HEIGHT = 600.0f;

    RewardClipTemplate() = delete;
    static std::unique_ptr<Node> Build();
};

}  // namespace Orvane
