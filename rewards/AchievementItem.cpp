/*
 * Shows one achievement as a row and lets the learner claim it. Build keeps a copy, which
 * UpdateInfo refreshes from MyAchievements before filling the widgets. OnClick starts a delayed
 * removal that ends in onItemDestroyed. Widgets that are not set are skipped.
 */
#include "rewards/AchievementItem.h"

#include "platform/scene/CloneMap.h"
#include "platform/widgets/Button.h"
#include "rewards/MyAchievements.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace Orvane {

void AchievementItem::Awake() {
    if (!claimBtn) return;
    if (Button* button = claimBtn->GetComponentInChildren<Button>()) button->onClick = [this] { OnClick(); };
}

void AchievementItem::Build(const Achievement& ach) {
    achivement = ach;
    UpdateInfo();
}

void AchievementItem::UpdateInfo() {
    if (const Achievement* listed = MyAchievements::instance().GetAchievement(achivement.id))
        achivement = *listed;
    if (descText) descText->text = achivement.description;
    if (icon) icon->picture = achivement.icon;
    if (countText)
        countText->text = std::to_string(achivement.currentStep) + "/" + std::to_string(achivement.totalStep);
    if (progressBar) {
        // A goal of zero steps shows an empty bar instead of dividing by zero; progress past the
        // goal, such as 5/4, is cut to a full bar below.
        const float fraction = achivement.totalStep > 0 ? static_cast<float>(achivement.currentStep) /
                                                              static_cast<float>(achivement.totalStep)
                                                        : 0.0f;
        progressBar->fillAmount = std::clamp(fraction, 0.0f, 1.0f);
    }
    // Must follow the count text, which it clears again when the reward can be claimed, so the
    // button replaces the count.
    UpdateClaimButton();
}

void AchievementItem::UpdateClaimButton() {
    if (!claimBtn) return;
    const bool claimable = achivement.isUnlocked && !achivement.reward.received;
    claimBtn->SetActive(claimable);
    if (claimable && countText) countText->text.clear();
}

void AchievementItem::OnClick() {
    // The row stays clickable during the delay; claimed_ keeps a second click from scheduling
    // another removal.
    if (claimed_ || !achivement.isUnlocked) return;
    claimed_ = true;
    Schedule(CLAIM_DELAY, [this] {
        Destroy(GetNode());
        if (onItemDestroyed) onItemDestroyed(*this);
    });
}

void AchievementItem::RemapReferences(const CloneMap& map) {
    map.Remap(descText);
    map.Remap(countText);
    map.Remap(icon);
    map.Remap(progressBar);
    map.Remap(claimBtn);
}

void AchievementItem::Describe(nlohmann::json& state) const {
    state["id"] = achivement.id;
    state["progress"] = std::to_string(achivement.currentStep) + "/" + std::to_string(achivement.totalStep);
    state["claimable"] = claimBtn && claimBtn->ActiveSelf();
}

}  // namespace Orvane
