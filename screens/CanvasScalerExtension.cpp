/*
 * Turns the screen's height ÷ width into the scaler's match at start and again on each update, so
 * a resized or rotated screen is followed without any event.
 */
#include "screens/CanvasScalerExtension.h"

#include "platform/scene/CloneMap.h"
#include "platform/scene/Stage.h"

namespace Orvane {

float CanvasScalerExtension::Evaluate(const std::vector<Vector2>& keys, float aspect) {
    if (keys.empty()) return 0.0f;
    if (aspect <= keys.front().x) return keys.front().y;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const Vector2 from = keys[i - 1], to = keys[i];
        // With keys (1, 0) and (2, 1), aspect 1.5 gives 0 + 1 × 0.5 / 1 = 0.5. Two keys at the
        // same aspect cause no division by zero: the earlier one has already returned.
        if (aspect <= to.x) return from.y + (to.y - from.y) * (aspect - from.x) / (to.x - from.x);
    }
    return keys.back().y;
}

void CanvasScalerExtension::Start() {
    if (!scaler) scaler = Ref<CanvasScaler>(GetComponent<CanvasScaler>());
    Apply();
}

void CanvasScalerExtension::Update(float) { Apply(); }

void CanvasScalerExtension::Apply() {
    Stage* stage = GetStage();
    if (curve.empty() || !scaler || !stage) return;
    const Vector2 screen = stage->ScreenSize();
    // A screen without width has no aspect to divide out, so the last match stays.
    if (screen.x <= 0.0f) return;
    scaler->matchWidthOrHeight = Evaluate(curve, screen.y / screen.x);
    scaler->Apply();
}

}  // namespace Orvane
