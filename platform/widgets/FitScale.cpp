/*
 * Recomputes the node's uniform scale at every LateUpdate from its current size, letting the
 * tighter axis decide.
 */
#include "platform/widgets/FitScale.h"

#include "platform/scene/Node.h"

#include <algorithm>

namespace Orvane {

void FitScale::LateUpdate(float) {
    Node& node = GetNode();
    const Vector2 room = node.Size() - Vector2{0.0f, 2 * margin};
    float scale = 1.0f;
    // An axis without content or room is skipped, which also avoids dividing by zero.
    if (content.x > 0.0f && room.x > 0.0f) scale = std::min(scale, room.x / content.x);
    if (content.y > 0.0f && room.y > 0.0f) scale = std::min(scale, room.y / content.y);
    if (node.localScale.x != scale || node.localScale.y != scale) node.localScale = {scale, scale};
}

}  // namespace Orvane
