#pragma once

#include "platform/scene/Component.h"
#include "platform/widgets/TextAnchor.h"

namespace Orvane {

// Places the active children of its node side by side (Horizontal) or top to
// bottom (Vertical) with `spacing` between them, inside the padding, grouped by
// childAlignment; children keep their own sizes. Runs every frame while enabled;
// disabling it freezes the children where they are. With fitContent the node
// grows or shrinks along the axis to hold its children (a scroll content).
class LayoutGroup : public Component {
public:
    enum class Axis { Horizontal, Vertical };
    struct Padding {
        float left = 0.0f, right = 0.0f, top = 0.0f, bottom = 0.0f;
    };

    explicit LayoutGroup(Axis axis) : axis_(axis) {}

    float spacing = 0.0f;
    Padding padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    bool fitContent = false;

    // Places the children now (the stage does so after the frame's updates).
    virtual void Arrange();

protected:
    void LateUpdate(float) override { Arrange(); }

private:
    Axis axis_;
};

}  // namespace Orvane
