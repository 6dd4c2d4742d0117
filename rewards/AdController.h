#pragma once

#include "platform/core/Ref.h"
#include "platform/scene/Cloneable.h"
#include "platform/services/RewardedAd.h"

#include <memory>
#include <string>

namespace Orvane {

// The app's one link to the rewarded-video service (on the persistent root):
// keeps one video loaded or loading, shows it on request, and loads the next
// after every closed video. A failed load is only logged; the next try comes
// after the next closed video or at the next start. Without an installed
// service no video is ever ready.
class AdController final : public Cloneable<AdController> {
public:
    static inline Ref<AdController> instance;

    // The video loaded or loading; null without a service.
    std::shared_ptr<RewardedAd> rewardedAd;

    // The configured unit identifier without its surrounding blanks.
    static std::string UnitId();

    void CreateAndLoadRewardedAd();
    // Shows the loaded video; logs and does nothing when none is ready.
    void ShowRewardedAd();

protected:
    void Awake() override;

private:
    void Subscribe(RewardedAd& ad);
    void HandleRewardedAdClosed();

    // The video that just closed: still raising its closed event when the next
    // one is made, so kept until the one after.
    std::shared_ptr<RewardedAd> closedAd_;
};

}  // namespace Orvane
