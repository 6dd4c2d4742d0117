#pragma once

#include "platform/Cloneable.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/TweenPath.h"
#include "platform/Vector3.h"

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
