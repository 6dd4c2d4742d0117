#pragma once

#include "platform/core/Vector2.h"
#include "platform/scene/Cloneable.h"
#include "platform/scene/Graphic.h"

#include <vector>

namespace Orvane {

// A polyline through points of its node's own frame (y up, origin at the pivot),
// drawn with round caps and joins.
class UILineRenderer : public Cloneable<UILineRenderer, Graphic> {
public:
    UILineRenderer() { raycastTarget = false; }

    std::vector<Vector2> points;
    float lineWidth = 6.0f;

    void Draw(Canvas& canvas, Vector2 size) const override;
    void Describe(nlohmann::json& state) const override;
};

}  // namespace Orvane
