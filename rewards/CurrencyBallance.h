#pragma once

#include "platform/scene/Cloneable.h"
#include "platform/scene/Component.h"

namespace Orvane {

// Shows the ruby balance on the Text of its node, and again after every
// balance change, until it is destroyed.
class CurrencyBallance final : public Cloneable<CurrencyBallance> {
public:
    void Describe(nlohmann::json& state) const override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Show();

    int listener_ = 0;
};

}  // namespace Orvane
