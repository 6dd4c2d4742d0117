#pragma once

#include "platform/services/RewardedAd.h"

#include <memory>
#include <string>

namespace Orvane {

// The rewarded-video advertising service. The app's own provider plays a reward
// clip it draws itself (BuiltInRewardedVideos); nothing is fetched from anywhere.
class RewardedVideoService {
public:
    virtual ~RewardedVideoService() = default;

    virtual void Initialize() {}
    // A new video for the unit, not loaded yet.
    virtual std::unique_ptr<RewardedAd> CreateRewardedAd(const std::string& unitId) = 0;
};

}  // namespace Orvane
