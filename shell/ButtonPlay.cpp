/*
 * Runs the base click handling first, then loads scene gotoIndex, with or without the fader.
 */
#include "shell/ButtonPlay.h"

#include "course/CUtils.h"

#include <nlohmann/json.hpp>

namespace Orvane {

void ButtonPlay::OnButtonClick() {
    MyButton::OnButtonClick();
    CUtils::LoadScene(gotoIndex, useScreenFader);
}

void ButtonPlay::Describe(nlohmann::json& state) const { state["gotoIndex"] = gotoIndex; }

}  // namespace Orvane
