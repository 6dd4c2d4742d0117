#pragma once

#include "platform/core/Vector3.h"
#include "platform/scene/Cloneable.h"
#include "platform/scene/Component.h"

#include <vector>

namespace Orvane {

// A path laid out in a scene: its node's own position is the start, followed
// by waypoints in world space.
class TweenPath : public Cloneable<TweenPath> {
public:
    std::vector<Vector3> waypoints;
};

}  // namespace Orvane
