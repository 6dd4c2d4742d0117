#pragma once

#include "platform/Cloneable.h"
#include "platform/Component.h"
#include "platform/Vector3.h"

#include <vector>

namespace Orvane {

// A path laid out in a scene: its node's own position is the start, followed
// by waypoints in world space.
class TweenPath : public Cloneable<TweenPath> {
public:
    std::vector<Vector3> waypoints;
};

}  // namespace Orvane
