/*
 * Runs the clip's life: Awake takes the keys and hides the close control, Update counts game time
 * until the clip has played, and Close then removes the node.
 */
#include "platform/videos/RewardClip.h"

#include "platform/scene/CloneMap.h"
#include "platform/scene/Stage.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace Orvane {

void RewardClip::Awake() {
    if (Stage* stage = GetStage()) stage->HoldKeys(*this);
    if (closeControl) closeControl->SetActive(false);
    if (closeButton) closeButton->onClick = [this] { Close(); };
    if (progress) progress->fillAmount = 0.0f;
}

void RewardClip::Update(float deltaSeconds) {
    if (played_) return;
    playedFor_ += deltaSeconds;
    // Capped, as the last frame may overshoot: 1 of 4 seconds fills 0.25, 4.1 seconds fill 1.
    if (progress) progress->fillAmount = std::min(1.0f, playedFor_ / duration);
    if (playedFor_ < duration) return;
    // Set before onPlayed, so that later frames return early and a listener may already call
    // Close.
    played_ = true;
    if (closeControl) closeControl->SetActive(true);
    if (onPlayed) onPlayed();
}

void RewardClip::Close() {
    if (!played_ || closed_) return;
    closed_ = true;
    Destroy(GetNode());
    // Last: the listener may start the next video.
    if (onClosed) onClosed();
}

void RewardClip::RemapReferences(const CloneMap& map) {
    map.Remap(progress);
    map.Remap(closeControl);
    map.Remap(closeButton);
}

void RewardClip::Describe(nlohmann::json& state) const {
    state["playedFor"] = playedFor_;
    state["duration"] = duration;
    state["closable"] = played_ && !closed_;
}

}  // namespace Orvane
