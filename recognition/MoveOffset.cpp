/*
 * Moves a node by offset's x and y, and its path's waypoints by the full offset.
 */
#include "recognition/MoveOffset.h"

namespace Orvane {

void MoveOffset::Move() {
    Node& node = GetNode();
    node.SetWorldPosition(node.WorldPosition() + offset.XY());
    if (!path) return;
    for (Vector3& waypoint : path->waypoints) waypoint = waypoint + offset;
}

}  // namespace Orvane
