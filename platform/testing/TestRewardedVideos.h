#pragma once

#include "platform/services/RewardedVideoService.h"

namespace Orvane {

// The tests' rewarded videos: no clip, everything at once. A video loads
// unless loadFails; shown, it fails when showFails (or when not loaded), else
// reports the reward (unless the learner skips it) and then closed, as a
// watched video does.
class TestRewardedVideos final : public RewardedVideoService {
public:
    bool loadFails = false;
    bool showFails = false;
    bool skipped = false;  // closed before the end: no reward

    int Loads() const { return loads_; }
    int Shows() const { return shows_; }

    std::unique_ptr<RewardedAd> CreateRewardedAd(const std::string& unitId) override;

private:
    friend class TestVideo;
    int loads_ = 0;
    int shows_ = 0;
};

}  // namespace Orvane
