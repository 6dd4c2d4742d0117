#pragma once

#include "platform/core/Multicast.h"
#include "platform/core/Trackable.h"

#include <string>

namespace Orvane {

// One rewarded video of the advertising service, for one unit identifier: it
// loads, says whether it is ready, shows, and announces what happened. Events
// arrive on the main thread. A video shown once is used up; load another.
class RewardedAd : public Trackable {
public:
    // What the service says was earned; the app pays its own amount instead.
    struct Reward {
        std::string type;
        double amount = 0.0;
    };

    explicit RewardedAd(std::string unitId) : unitId_(std::move(unitId)) {}
    ~RewardedAd() override = default;
    RewardedAd(const RewardedAd&) = delete;
    RewardedAd& operator=(const RewardedAd&) = delete;

    const std::string& UnitId() const { return unitId_; }

    virtual void LoadAd() = 0;
    virtual bool IsLoaded() const = 0;
    // A video that is not loaded fails to show.
    virtual void Show() = 0;

    Multicast<> onAdLoaded;
    Multicast<const std::string&> onAdFailedToLoad;  // why
    Multicast<> onAdOpening;
    Multicast<const std::string&> onAdFailedToShow;  // why
    Multicast<const Reward&> onUserEarnedReward;
    Multicast<> onAdClosed;

private:
    std::string unitId_;
};

}  // namespace Orvane
