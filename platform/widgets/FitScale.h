#pragma once

#include "platform/core/Vector2.h"
#include "platform/scene/Cloneable.h"
#include "platform/scene/Component.h"

namespace Orvane {

// Scales its node (about its pivot) so that content of `content` units,
// centred in it, fits its width and its height less `margin` above and below:
// 1 where it fits, less on a screen too small for it (a phone held sideways
// under a tall dialog), never more. The node is meant to stretch over its parent.
class FitScale : public Cloneable<FitScale, Component> {
public:
    Vector2 content;
    float margin = 0.0f;

    void LateUpdate(float deltaSeconds) override;
};

}  // namespace Orvane
