#pragma once

#include "platform/scene/Cloneable.h"
#include "platform/scene/Node.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "rewards/Achievement.h"

#include <functional>

namespace Orvane {

// One row of the task list: description, icon, "current/total" and a
// progress bar, and a claim button once the goal is reached and its reward
// not taken. A claim removes the row half a second later and reports it
// through onItemDestroyed.
class AchievementItem final : public Cloneable<AchievementItem> {
public:
    static constexpr float CLAIM_DELAY = 0.5f;

    Ref<Text> descText;
    Ref<Text> countText;
    Ref<Image> icon;
    Ref<Image> progressBar;
    Ref<Node> claimBtn;  // the claim button's object; its Button is bound to OnClick
    std::function<void(AchievementItem&)> onItemDestroyed;
    Achievement achivement;

    void Build(const Achievement& ach);
    // Shows achivement, first refreshed from MyAchievements when it lists it.
    void UpdateInfo();
    void UpdateClaimButton();
    void OnClick();

    void RemapReferences(const CloneMap& map) override;
    void Describe(nlohmann::json& state) const override;

protected:
    void Awake() override;

private:
    bool claimed_ = false;
};

}  // namespace Orvane
