#pragma once

#include "platform/core/Ref.h"
#include "platform/scene/Cloneable.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"

#include <functional>

namespace Orvane {

// The reward clip of the built-in video provider: a full-screen overlay that
// plays for `duration` seconds of game time (its pictures move by their own
// animator), filling `progress` as it goes, and only then shows its close
// control. While it is on screen it holds the keys, so the back key neither
// closes it early nor reaches the screen underneath. Closing destroys it.
class RewardClip final : public Cloneable<RewardClip> {
public:
    static constexpr float DURATION = 4.0f;

    float duration = DURATION;
    // Scene data: the played fraction, and the control that closes the clip
    // (hidden until the clip has played) with its button.
    Ref<Image> progress;
    Ref<Node> closeControl;
    Ref<Button> closeButton;

    // Raised once, when the clip has played to its end; then once on closing.
    std::function<void()> onPlayed;
    std::function<void()> onClosed;

    // Does nothing before the clip has played.
    void Close();

    void RemapReferences(const CloneMap& map) override;
    void Describe(nlohmann::json& state) const override;

protected:
    void Awake() override;
    void Update(float deltaSeconds) override;

private:
    float playedFor_ = 0.0f;
    bool played_ = false;
    bool closed_ = false;
};

}  // namespace Orvane
