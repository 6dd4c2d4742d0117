#pragma once

#include "platform/scene/Node.h"

#include <memory>

namespace Orvane {

// Templates of the reward dialogs. Node names (the automation contract):
// the claim dialog "ClaimDialog" with "ClaimButton", "CloseButton", "Title",
// "Amount", "Icon"; the task list "AchievementsDialog" with "CloseButton" and
// one "AchievementRow" per shown achievement under "Rows", each with
// "Description", "Count", "Progress" and, once reached, "ClaimButton"; the
// daily gift "GiftDialog" with "GiftBox", "Reward", "ClaimButton", "CloseButton".
class RewardDialogs {
public:
    RewardDialogs() = delete;

    static std::unique_ptr<Node> Claim();
    static std::unique_ptr<Node> Achievements();
    static std::unique_ptr<Node> Gift();
};

}  // namespace Orvane
