/*
 * Keeps a text label in step with the ruby balance. Start draws it once and subscribes to balance
 * changes; each redraw reads the balance afresh.
 */
#include "rewards/CurrencyBallance.h"

#include "platform/widgets/Text.h"
#include "rewards/CurrencyController.h"

#include <nlohmann/json.hpp>

namespace Orvane {

void CurrencyBallance::Start() {
    Show();
    listener_ = CurrencyController::onBalanceChanged().Add([this] { Show(); });
}

void CurrencyBallance::OnDestroy() {
    // The listener captures this component, so it must be gone before the component is. A
    // listener_ of 0 means nothing is subscribed.
    if (listener_) CurrencyController::onBalanceChanged().Remove(listener_);
    listener_ = 0;
}

void CurrencyBallance::Show() {
    if (Text* label = GetComponent<Text>()) label->text = std::to_string(CurrencyController::GetBalance());
}

void CurrencyBallance::Describe(nlohmann::json& state) const {
    if (const Text* label = GetComponent<Text>()) state["balance"] = label->text;
}

}  // namespace Orvane
