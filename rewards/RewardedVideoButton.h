#pragma once

#include "platform/core/Ref.h"
#include "platform/scene/Cloneable.h"
#include "platform/services/Translation.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"

#include <string>

namespace Orvane {

// The button that offers a video for rubies: pressable once the cooldown
// (rewardedVideoPeriod of the configuration, counted from the last claim) has
// passed, and showing the time left while it runs.
class RewardedVideoButton final : public Cloneable<RewardedVideoButton> {
public:
    // The cooldown's action name; the claim records it.
    static constexpr const char* RUBY_ACTION = "reward_free_ruby";
    static constexpr const char* NOT_AVAILABLE = N_("Ad is not available now, please wait..");
    static constexpr float NOTICE_SECONDS = 2.0f;
    static constexpr const char* CLICK_EVENT = "Reward video click: Ruby";

    int rewardType = 0;  // 0: rubies, the only kind
    std::string actionName = RUBY_ACTION;
    // Scene data: the button (the one on this node unless set) and the
    // optional label of the time left.
    Ref<Button> button;
    Ref<Text> timeTxt;

    // Minutes and seconds ("03:59"); from an hour on, hours before them ("1:01:40").
    static std::string FormatRemaining(double seconds);

    // The cooldown has passed, or was never started.
    bool IsActionAvailable() const;
    // ...and a video is loaded.
    bool IsAvailableToShow() const;
    void UpdateTimer(bool available);
    void OnClick();

    void RemapReferences(const CloneMap& map) override;
    void Describe(nlohmann::json& state) const override;

protected:
    void Awake() override;
    void Start() override;
    void Update(float deltaSeconds) override;
};

}  // namespace Orvane
