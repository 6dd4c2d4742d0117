/*
 * Shows rewarded videos by copying a clip template onto the stage's persistent root. LoadAd just
 * marks the video ready; Show makes the copy, hooks the clip's callbacks to the video's events and
 * returns while the clip plays on, so reward and closing arrive in later frames.
 */
#include "platform/videos/BuiltInRewardedVideos.h"

#include "platform/core/Log.h"
#include "platform/core/Ref.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/Stage.h"
#include "platform/videos/RewardClip.h"

namespace Orvane {
namespace {

class ClipVideo final : public RewardedAd {
public:
    ClipVideo(std::string unitId, Stage& stage, const Node& clipTemplate)
        : RewardedAd(std::move(unitId)), stage_(stage), clipTemplate_(clipTemplate) {}

    void LoadAd() override {
        // There is nothing to fetch: onAdLoaded runs inside this call, so a listener has to be
        // attached before it.
        loaded_ = true;
        onAdLoaded.Invoke();
    }
    bool IsLoaded() const override { return loaded_; }

    void Show() override {
        if (!loaded_) {
            onAdFailedToShow.Invoke("the video is not loaded");
            return;
        }
        RewardClip* clip = Instantiate(clipTemplate_, stage_.PersistentRoot()).GetComponent<RewardClip>();
        if (!clip) {
            onAdFailedToShow.Invoke("the clip template has no RewardClip");
            return;
        }
        // Reached once the clip is found, so a failed showing leaves the video loaded.
        loaded_ = false;  // played once, used up
        // The video may be gone (replaced, or the app closing) before its clip.
        Ref<ClipVideo> self(*this);
        clip->onPlayed = [self] {
            if (self) self->onUserEarnedReward.Invoke({BuiltInRewardedVideos::REWARD_TYPE, 1.0});
        };
        clip->onClosed = [self] {
            if (self) self->onAdClosed.Invoke();
        };
        onAdOpening.Invoke();
    }

private:
    Stage& stage_;
    const Node& clipTemplate_;
    bool loaded_ = false;
};

}  // namespace

std::unique_ptr<RewardedAd> BuiltInRewardedVideos::CreateRewardedAd(const std::string& unitId) {
    return std::make_unique<ClipVideo>(unitId, stage_, clipTemplate_);
}

}  // namespace Orvane
