#pragma once

#include "platform/core/Vector3.h"
#include "platform/scene/Cloneable.h"
#include "platform/scene/Graphic.h"

#include <vector>

namespace Orvane {

// A drawing shown again: strokes as a box recorded them (x right, y up,
// any unit; z unused) scaled to fit the node's rectangle, centred, keeping
// their shape, in round-capped lines `lineWidth` wide.
class InkView : public Cloneable<InkView, Graphic> {
public:
    InkView() { raycastTarget = false; }

    std::vector<std::vector<Vector3>> strokes;
    float lineWidth = 8.0f;

    void Draw(Canvas& canvas, Vector2 size) const override;
    void Describe(nlohmann::json& state) const override;
};

}  // namespace Orvane
