#pragma once

#include "platform/core/Ref.h"
#include "platform/core/Vector2.h"
#include "platform/scene/CanvasScaler.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Cloneable.h"
#include "platform/scene/Component.h"

#include <vector>

namespace Orvane {

// Sets the canvas scaler's width-or-height match from the screen's shape
// (height ÷ width) through a curve, so a tall phone gets larger units than
// the blend a tablet uses.
class CanvasScalerExtension final : public Cloneable<CanvasScalerExtension> {
public:
    // Keys (aspect, match) in increasing aspect, joined by straight lines and
    // held flat past the ends; no keys: the scaler is left alone.
    std::vector<Vector2> curve;
    Ref<CanvasScaler> scaler;  // the canvas's scaler, found at start

    static float Evaluate(const std::vector<Vector2>& keys, float aspect);

    void RemapReferences(const CloneMap& map) override { map.Remap(scaler); }

protected:
    void Start() override;
    void Update(float deltaSeconds) override;

private:
    void Apply();
};

}  // namespace Orvane
