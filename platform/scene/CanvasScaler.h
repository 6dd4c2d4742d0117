#pragma once

#include "platform/core/Vector2.h"
#include "platform/scene/Cloneable.h"
#include "platform/scene/Component.h"

namespace Orvane {

// Makes its node a screen canvas designed for referenceResolution: the node
// covers the screen, and its units scale with the screen, following the width
// (matchWidthOrHeight 0), the height (1), or a blend between (log-average),
// never below minScale: on a small screen the design then gets fewer units
// rather than smaller ones, so what is finger-sized stays so.
class CanvasScaler : public Cloneable<CanvasScaler> {
public:
    Vector2 referenceResolution{1280.0f, 800.0f};
    float matchWidthOrHeight = 0.0f;
    float minScale = 0.0f;

    float ScaleFactor(Vector2 screenSize) const;
    void Apply();

protected:
    void Awake() override { Apply(); }
    void LateUpdate(float) override { Apply(); }
};

}  // namespace Orvane
