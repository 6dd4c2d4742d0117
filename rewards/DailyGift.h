#pragma once

#include "platform/core/Ref.h"
#include "platform/scene/Animator.h"
#include "platform/scene/Cloneable.h"
#include "platform/widgets/Button.h"

namespace Orvane {

// The home screen's gift button: pressable, and drawing attention to itself,
// while today's gift has not been taken (a new day starts at local midnight).
class DailyGift : public Cloneable<DailyGift> {
public:
    static constexpr const char* SHOW_TRIGGER = "show";
    static constexpr const char* HIDE_TRIGGER = "hide";

    // Scene data: the button and its animator, on this node when not set.
    Ref<Button> button;
    Ref<Animator> animator;
    bool hasGift = false;

    // Today's local day number, as stored under "got_gift_day" by a claim.
    static int Today();
    void UpdateState();
    // Opens the gift dialog in place of any other.
    void OnButtonClick();

    void RemapReferences(const CloneMap& map) override;
    void Describe(nlohmann::json& state) const override;

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace Orvane
