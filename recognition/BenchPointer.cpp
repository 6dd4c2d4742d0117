/*
 * Turns pointer events into press state and a position scaled by the stage's pixel ratio, from
 * which Track builds a stroke of whole-pixel samples.
 */
#include "recognition/BenchPointer.h"

#include "platform/Stage.h"

#include <cmath>

namespace Orvane {

void BenchPointer::OnPointerDown(const PointerEventData& event) {
    pressed = held = true;
    MoveTo(event.position);
}

void BenchPointer::OnPointerUp(const PointerEventData& event) {
    held = false;
    released = true;
    MoveTo(event.position);
}

void BenchPointer::Track(std::vector<Vector2>& stroke) const {
    // A quick tap still leaves its one sample, because OnPointerUp clears held but not pressed.
    if (pressed) stroke.clear();
    if (!held && !pressed) return;
    const Vector2 at{std::trunc(position.x), std::trunc(position.y)};
    if (stroke.empty() || stroke.back() != at) stroke.push_back(at);
}

void BenchPointer::MoveTo(Vector2 screen) {
    const Stage* stage = GetStage();
    logical = screen;
    position = screen * (stage ? stage->PixelRatio() : 1.0f);
}

}  // namespace Orvane
