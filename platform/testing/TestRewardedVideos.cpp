/*
 * Plays the part of a video service without any clip: a video reads the service's switches at the
 * moment it is loaded or shown, counts into the service, and raises its events before LoadAd or
 * Show returns.
 */
#include "platform/testing/TestRewardedVideos.h"

namespace Orvane {

class TestVideo final : public RewardedAd {
public:
    TestVideo(std::string unitId, TestRewardedVideos& service)
        : RewardedAd(std::move(unitId)), service_(service) {}

    void LoadAd() override {
        ++service_.loads_;
        loaded_ = !service_.loadFails;
        if (loaded_)
            onAdLoaded.Invoke();
        else
            onAdFailedToLoad.Invoke("no video to load");
    }
    bool IsLoaded() const override { return loaded_; }

    void Show() override {
        if (!loaded_ || service_.showFails) {
            onAdFailedToShow.Invoke("the video cannot be shown");
            return;
        }
        // Cleared before the events, so a listener that loads again from onAdClosed keeps the new
        // load.
        loaded_ = false;
        ++service_.shows_;
        onAdOpening.Invoke();
        if (!service_.skipped) onUserEarnedReward.Invoke({"test", 1.0});
        onAdClosed.Invoke();
    }

private:
    TestRewardedVideos& service_;
    bool loaded_ = false;
};

std::unique_ptr<RewardedAd> TestRewardedVideos::CreateRewardedAd(const std::string& unitId) {
    return std::make_unique<TestVideo>(unitId, *this);
}

}  // namespace Orvane
