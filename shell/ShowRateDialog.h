#pragma once

#include "platform/scene/Cloneable.h"

namespace Orvane {

// Asks for a rating a moment after Show, unless the app was rated already.
class ShowRateDialog final : public Cloneable<ShowRateDialog> {
public:
    static constexpr float DELAY = 0.3f;

    void Show();
};

}  // namespace Orvane
