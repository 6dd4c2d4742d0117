#pragma once

#include "platform/core/Color.h"
#include "platform/scene/Component.h"

namespace Orvane {

// Base of what draws in a node's rectangle: a colour, and whether it catches the pointer.
class Graphic : public Component {
public:
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    bool raycastTarget = true;

    // A multiplier a button's colour transition puts on top of `color`.
    void SetStateTint(Color tint) { stateTint_ = tint; }
    Color DrawColor() const { return color * stateTint_; }

    bool Draws() const override { return true; }
    bool IsRaycastTarget() const override { return raycastTarget && Enabled(); }

private:
    Color stateTint_{1.0f, 1.0f, 1.0f, 1.0f};
};

}  // namespace Orvane
