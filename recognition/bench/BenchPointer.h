#pragma once

#include "platform/core/Vector2.h"
#include "platform/scene/Cloneable.h"
#include "platform/scene/IDragHandler.h"
#include "platform/scene/IPointerHandler.h"

#include <vector>

namespace Orvane {

// The primary pointer as the bench recognisers poll it each frame: pressed
// this frame, held, released this frame, and where, in device pixels. It sees
// the pointer only over its own node, so never over a control.
class BenchPointer : public Cloneable<BenchPointer>, public IPointerHandler, public IDragHandler {
public:
    bool PressedThisFrame() const { return pressed_; }
    bool Held() const { return held_; }
    bool ReleasedThisFrame() const { return released_; }
    Vector2 Position() const { return position_; }  // device pixels, y up
    Vector2 LogicalPosition() const { return logical_; }
    // One frame of a single stroke: a press starts it afresh; while the pointer
    // is down its position, cut to whole pixels, is added when it moved.
    void Track(std::vector<Vector2>& stroke) const;

    float DragThreshold() const override { return 0.0f; }
    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override { MoveTo(event.position); }

protected:
    // After every Update has read this frame's state.
    void LateUpdate(float) override { pressed_ = released_ = false; }

private:
    void MoveTo(Vector2 screen);

    bool pressed_ = false;
    bool held_ = false;
    bool released_ = false;
    Vector2 position_;
    Vector2 logical_;
};

}  // namespace Orvane
