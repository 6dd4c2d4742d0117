#pragma once

#include "platform/services/RewardedVideoService.h"

namespace Orvane {

class Node;
class Stage;

// The app's own rewarded videos, the same in every runtime: a video is a copy
// of the reward clip template (a Node with a RewardClip) shown over every
// scene, on the stage's persistent root. It loads at once and never fails to;
// it reports the reward when the clip has played and closed when the learner
// closes it, which the clip allows only after it has played. No network, no
// third party. Stage and template must outlive the videos' showing.
class BuiltInRewardedVideos final : public RewardedVideoService {
public:
    static constexpr const char* REWARD_TYPE = "clip";

    BuiltInRewardedVideos(Stage& stage, const Node& clipTemplate)
        : stage_(stage), clipTemplate_(clipTemplate) {}

    std::unique_ptr<RewardedAd> CreateRewardedAd(const std::string& unitId) override;

private:
    Stage& stage_;
    const Node& clipTemplate_;
};

}  // namespace Orvane
