#pragma once

#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"
#include "platform/scene/Cloneable.h"
#include "platform/scene/Component.h"
#include "platform/scene/TweenPath.h"

namespace Orvane {

// Shifts its object together with the tween path on it, so the path keeps its
// place relative to the object. Invoked from the scene.
class MoveOffset : public Cloneable<MoveOffset> {
public:
    Vector3 offset;
    Ref<TweenPath> path;  // found when the object starts

    // Adds offset to the object's world position and to every waypoint.
    void Move();

protected:
    void Start() override { path = GetComponent<TweenPath>(); }
};

}  // namespace Orvane
