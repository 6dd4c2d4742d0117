/*
 * Turns the stage's screen size into one uniform scale and gives the node the inverse size, so
 * that the scaled node covers the screen.
 */
#include "platform/scene/CanvasScaler.h"

#include "platform/core/Lerp.h"
#include "platform/scene/Stage.h"

#include <algorithm>
#include <cmath>

namespace Orvane {

float CanvasScaler::ScaleFactor(Vector2 screenSize) const {
    if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f || screenSize.x <= 0.0f ||
        screenSize.y <= 0.0f)
        return 1.0f;
    // Logarithms make the blend geometric: twice the reference width and half its height give 1
    // and -1, which at 0.5 blend to 0, a factor of 1.
    float byWidth = std::log2(screenSize.x / referenceResolution.x);
    float byHeight = std::log2(screenSize.y / referenceResolution.y);
    return std::max(minScale, std::exp2(Lerp(byWidth, byHeight, std::clamp(matchWidthOrHeight, 0.0f, 1.0f))));
}

void CanvasScaler::Apply() {
    Stage* stage = GetStage();
    if (!stage) return;
    Vector2 screen = stage->ScreenSize();
    float factor = ScaleFactor(screen);
    Node& node = GetNode();
    // Anchors and pivot come first, because SetSize and SetWorldPosition solve against them.
    node.anchorMin = node.anchorMax = node.pivot = {0.0f, 0.0f};
    node.localScale = {factor, factor};
    node.rotation = 0.0f;
    node.SetSize(screen * (1.0f / factor));
    node.SetWorldPosition({0.0f, 0.0f});
}

}  // namespace Orvane
