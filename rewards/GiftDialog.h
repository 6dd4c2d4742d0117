#pragma once

#include "platform/scene/Animator.h"
#include "platform/scene/Cloneable.h"
#include "platform/widgets/Text.h"
#include "rewards/DailyGift.h"
#include "shell/Dialog.h"

namespace Orvane {

// The day's gift: a number of rubies drawn anew each time it is shown and paid
// only by its claim button, which also records the day.
class GiftDialog : public Cloneable<GiftDialog, Dialog> {
public:
    static constexpr int FEWEST_RUBIES = 10;
    static constexpr int MOST_RUBIES = 29;

    // Scene data.
    Ref<Text> reward;
    Ref<Animator> giftBoxAnim;
    Ref<Button> claimButton;  // bound to OnClaimClick
    // The gift button that opened this dialog, told when the gift is taken.
    Ref<DailyGift> dailyGift;
    int rewardRuby = 0;

    void Show() override;
    void OnClaimClick();

    void RemapReferences(const CloneMap& map) override;
    void Describe(nlohmann::json& state) const override;

protected:
    void Awake() override;
};

}  // namespace Orvane
