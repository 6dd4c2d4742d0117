#pragma once

#include "platform/scene/Cloneable.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "shell/Dialog.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Orvane {

// Presents a ruby reward. Only the claim button grants it (onClaimClick);
// closing the dialog any other way grants and records nothing.
class ClaimDialog final : public Cloneable<ClaimDialog, Dialog> {
public:
    static constexpr const char* TITLE = "You Got";

    Ref<Text> amountText;
    Ref<Text> titleText;
    Ref<Image> icon;
    std::string ruby = "ruby";  // the ruby picture
    Ref<Button> claimButton;    // scene data, bound to ClaimClick
    std::function<void()> onClaimClick;

    // Opens a claim of amount rubies over whatever dialog is on screen; grant
    // runs when, and only when, its claim button is pressed. False (with a log
    // line) when the scene has no dialog controller or no claim template.
    static bool ShowReward(std::int32_t amount, std::function<void()> grant);

    // type 0 (rubies) is the only one.
    void InitReward(int type, std::int32_t amount, const std::string& text);
    // Grants once: later presses do nothing.
    void ClaimClick();

    void RemapReferences(const CloneMap& map) override;
    void Describe(nlohmann::json& state) const override;

protected:
    void Awake() override;

private:
    bool claimed_ = false;
};

}  // namespace Orvane
