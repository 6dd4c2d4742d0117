#pragma once

namespace Orvane {

class Canvas;
class Node;

// Draws an active node tree: each node in its own frame (transform, opacity,
// clipping of a RectMask), its components in the order added, then its children.
// The canvas is expected to be set to the stage's y-up world space.
void PaintTree(const Node& root, Canvas& canvas);

}  // namespace Orvane
