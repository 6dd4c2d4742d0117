/*
 * Turns pointer events into state that can be polled; the press and release flags last until
 * LateUpdate clears them.
 */
#include "recognition/bench/BenchPointer.h"

#include "platform/scene/Stage.h"

#include <cmath>

namespace Orvane {

void BenchPointer::OnPointerDown(const PointerEventData& event) {
    pressed_ = held_ = true;
    MoveTo(event.position);
}

void BenchPointer::OnPointerUp(const PointerEventData& event) {
    held_ = false;
    released_ = true;
    MoveTo(event.position);
}

void BenchPointer::Track(std::vector<Vector2>& stroke) const {
    if (pressed_) stroke.clear();
    // Testing pressed_ as well lets a tap that goes down and up within one frame still leave a
    // point.
    if (!held_ && !pressed_) return;
    const Vector2 at{std::trunc(position_.x), std::trunc(position_.y)};
    if (stroke.empty() || stroke.back() != at) stroke.push_back(at);
}

void BenchPointer::MoveTo(Vector2 screen) {
    const Stage* stage = GetStage();
    logical_ = screen;
    position_ = screen * (stage ? stage->PixelRatio() : 1.0f);
}

}  // namespace Orvane
