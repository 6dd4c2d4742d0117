#pragma once

namespace Orvane {

class Canvas;
class Node;
struct Rect;

// Draws an active node tree: each node in its own frame (transform, opacity,
// clipping of a RectMask), its components in the order added, then its children.
// The canvas is expected to be set to the stage's y-up world space; `visible`
// is the part of that space on screen: a component whose DrawnArea lies
// outside it, or outside a mask around it, is not drawn.
void PaintTree(const Node& root, Canvas& canvas, const Rect& visible);

}  // namespace Orvane
