/*
 * Scrolls by moving the content's anchoredPosition, which is the scroll position itself; the
 * normalized values are derived from it. Content and view are compared as bounds in the view's
 * frame, and Offset gives the correction that brings the content back to the view's edges.
 * Dragging moves the content straight from the pointer events, while LateUpdate refreshes the
 * layout, lets released content settle, tracks the drag speed and reports movement. ContentBounds
 * and SetContentPosition use content unchecked, so the methods leading to them test it first.
 */
#include "platform/widgets/ScrollView.h"

#include "platform/core/Lerp.h"
#include "platform/scene/CloneMap.h"
#include "platform/widgets/LayoutGroup.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace Orvane {
namespace {

// Axis 0 is x and 1 is y, which lets one loop serve both directions; this overload returns a
// reference so that the component can be assigned.
float& At(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float At(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

// How far a drag past the edge moves the content: less and less the further it goes.
float RubberDelta(float overStretch, float viewSize) {
    // The result nears viewSize but never exceeds it: for a view of 550, a drag 1000 past the edge
    // gives (1 - 1 / 2) * 550 = 275. The sign follows overStretch.
    return (1.0f - 1.0f / (std::fabs(overStretch) * 0.55f / viewSize + 1.0f)) * viewSize *
           (overStretch < 0 ? -1.0f : 1.0f);
}

// A critically damped spring toward target that settles in about smoothTime.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaSeconds) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaSeconds;
    // The denominator approximates e^x, so the decay stays between 0 and 1 even for a long frame
    // and the spring can't blow up.
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * deltaSeconds;
    velocity = (velocity - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // Both sides true means the target was passed while rising, both false that it was reached or
    // passed while falling. Stopping there keeps the spring from swinging back.
    if ((target - current > 0.0f) == (result > target)) {  // overshot
        result = target;
        velocity = 0.0f;
    }
    return result;
}

}  // namespace

Node& ScrollView::View() const { return viewport ? *viewport : GetNode(); }

void ScrollView::EnsureContentLayout() {
    auto* layout = content ? content->GetComponent<LayoutGroup>() : nullptr;
    // The content's size can depend on its children, so it is laid out before anything is
    // measured. A disabled group is left alone, as its children are meant to stay where they are.
    if (layout && layout->Enabled()) layout->Arrange();
}

ScrollView::Bounds ScrollView::ViewBounds() const {
    Rect rect = View().LocalRect();
    return {rect.Min(), rect.Max()};
}

ScrollView::Bounds ScrollView::ContentBounds() const {
    Node& view = View();
    Rect rect = content->LocalRect();
    Transform2D toView = view.LocalToWorld().Inverse() * content->LocalToWorld();
    Bounds bounds{{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()},
                  {std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()}};
    // All four corners are mapped because under a rotation any of them may become the outermost.
    for (Vector2 corner : {rect.Min(), rect.Max(), Vector2{rect.x, rect.y + rect.height},
                           Vector2{rect.x + rect.width, rect.y}}) {
        Vector2 p = toView.Apply(corner);
        bounds.min = {std::min(bounds.min.x, p.x), std::min(bounds.min.y, p.y)};
        bounds.max = {std::max(bounds.max.x, p.x), std::max(bounds.max.y, p.y)};
    }
    // Content smaller than the view behaves as if it filled the view around its pivot.
    Bounds viewBounds = ViewBounds();
    for (int axis = 0; axis < 2; ++axis) {
        // For content 300 high in a view of 400, the excess is 100. With pivot y 1 it is all added
        // below, so short content rests against the top; with pivot 0.5 it is split and the
        // content rests in the middle.
        float excess = At(viewBounds.Size(), axis) - At(bounds.Size(), axis);
        if (excess <= 0.0f) continue;
        At(bounds.min, axis) -= excess * At(content->pivot, axis);
        At(bounds.max, axis) += excess * (1.0f - At(content->pivot, axis));
    }
    return bounds;
}

Vector2 ScrollView::Offset(Vector2 delta) const {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    Bounds bounds = ContentBounds();
    Bounds view = ViewBounds();
    for (int axis = 0; axis < 2; ++axis) {
        if (!(axis == 0 ? horizontal : vertical)) continue;
        // The bounds are tested as if already moved by delta. For a view from 0 to 400 and content
        // from 50 to 650, the offset is -50. ContentBounds is at least as large as the view, so
        // closing a gap on one side can't open one on the other.
        float min = At(bounds.min, axis) + At(delta, axis);
        float max = At(bounds.max, axis) + At(delta, axis);
        if (min > At(view.min, axis))
            At(offset, axis) = At(view.min, axis) - min;
        else if (max < At(view.max, axis))
            At(offset, axis) = At(view.max, axis) - max;
    }
    return offset;
}

void ScrollView::SetContentPosition(Vector2 position) {
    if (!horizontal) position.x = content->anchoredPosition.x;
    if (!vertical) position.y = content->anchoredPosition.y;
    content->anchoredPosition = position;
}

float ScrollView::AxisNormalized(int axis) const {
    if (!content) return 0.0f;
    Bounds bounds = ContentBounds();
    Bounds view = ViewBounds();
    float hidden = At(bounds.Size(), axis) - At(view.Size(), axis);
    // With nothing hidden the division below would be by about zero, so the answer is just one end
    // or the other.
    if (hidden <= 0.001f) return At(view.min, axis) > At(bounds.min, axis) ? 1.0f : 0.0f;
    // 0 shows the left or bottom end, 1 the right or top. Content of 1000 in a view of 400 hides
    // 600; with its lower edge 600 below the view's, the result is 1.
    return (At(view.min, axis) - At(bounds.min, axis)) / hidden;
}

void ScrollView::SetAxisNormalized(int axis, float value) {
    if (!content) return;
    EnsureContentLayout();
    Bounds bounds = ContentBounds();
    Bounds view = ViewBounds();
    float hidden = At(bounds.Size(), axis) - At(view.Size(), axis);
    // The inverse of AxisNormalized: with 600 hidden, a value of 0.25 puts the content's lower
    // edge 150 below the view's. The value isn't clamped, and the horizontal and vertical switches
    // aren't consulted.
    float shift = (At(view.min, axis) - value * hidden) - At(bounds.min, axis);
    At(content->anchoredPosition, axis) += shift;
}

void ScrollView::ScrollIntoView(const Node& target) {
    if (!content) return;
    EnsureContentLayout();
    const Transform2D toView = View().LocalToWorld().Inverse() * target.LocalToWorld();
    const Rect rect = target.LocalRect();
    Bounds shown{toView.Apply(rect.Min()), toView.Apply(rect.Max())};
    // A mirroring scale can swap the mapped corners, so each axis is put back in order before
    // sizes are compared.
    for (int axis = 0; axis < 2; ++axis)
        if (At(shown.min, axis) > At(shown.max, axis)) std::swap(At(shown.min, axis), At(shown.max, axis));
    const Bounds view = ViewBounds();
    Vector2 shift;
    for (int axis = 0; axis < 2; ++axis) {
        // A target too large for the view can't be shown whole, so its left or top edge is lined
        // up, where its content begins. Otherwise the content moves by the least that brings the
        // target in, or not at all.
        const bool larger = At(shown.Size(), axis) > At(view.Size(), axis);
        if (larger)
            At(shift, axis) = axis == 0 ? At(view.min, axis) - At(shown.min, axis)
                                        : At(view.max, axis) - At(shown.max, axis);
        else if (At(shown.min, axis) < At(view.min, axis))
            At(shift, axis) = At(view.min, axis) - At(shown.min, axis);
        else if (At(shown.max, axis) > At(view.max, axis))
            At(shift, axis) = At(view.max, axis) - At(shown.max, axis);
    }
    StopMovement();
    // Offset(shift) takes back whatever part of the move would pull the content's edge inside the
    // view, as for a target close to the end.
    SetContentPosition(content->anchoredPosition + shift + Offset(shift));
}

Vector2 ScrollView::NormalizedPosition() const { return {AxisNormalized(0), AxisNormalized(1)}; }

void ScrollView::SetNormalizedPosition(Vector2 position) {
    SetAxisNormalized(0, position.x);
    SetAxisNormalized(1, position.y);
}

void ScrollView::SetHorizontalNormalizedPosition(float value) { SetAxisNormalized(0, value); }
void ScrollView::SetVerticalNormalizedPosition(float value) { SetAxisNormalized(1, value); }

void ScrollView::OnBeginDrag(const PointerEventData& event) {
    if (!content) return;
    EnsureContentLayout();
    dragging_ = true;
    // The pointer is measured in the view's frame, because the content's own frame moves along
    // with the drag.
    pointerStart_ = View().WorldToLocal(event.position);
    contentStart_ = content->anchoredPosition;
}

void ScrollView::OnDrag(const PointerEventData& event) {
    if (!dragging_ || !content) return;
    // Working from the start of the drag, not from the last event, keeps errors from adding up and
    // lets the content meet the pointer again after being held at an edge.
    Vector2 position = contentStart_ + (View().WorldToLocal(event.position) - pointerStart_);
    Vector2 offset = Offset(position - content->anchoredPosition);
    // This puts the content back at the edge; the elastic case then lets out a softened part of
    // the overshoot, 275 of 1000 for a view of 550.
    position += offset;
    if (movementType == MovementType::Elastic) {
        Vector2 viewSize = ViewBounds().Size();
        for (int axis = 0; axis < 2; ++axis)
            if (At(offset, axis) != 0.0f)
                At(position, axis) -= RubberDelta(At(offset, axis), At(viewSize, axis));
    }
    SetContentPosition(position);
}

void ScrollView::OnEndDrag(const PointerEventData&) { dragging_ = false; }

void ScrollView::LateUpdate(float deltaSeconds) {
    if (!content || deltaSeconds <= 0.0f) return;
    EnsureContentLayout();
    // On the first run there is no earlier position, and comparing with an unset one would report
    // a false change and speed.
    if (!hasPrevious_) {
        previousPosition_ = content->anchoredPosition;
        hasPrevious_ = true;
    }
    Settle(deltaSeconds);
    if (dragging_ && inertia) {
        Vector2 current = (content->anchoredPosition - previousPosition_) * (1.0f / deltaSeconds);
        // Blending evens out jerky pointer movement: a 0.02 s frame takes in a fifth of the newest
        // speed, and from 0.1 s on the newest replaces the old entirely.
        velocity = Lerp(velocity, current, std::min(1.0f, deltaSeconds * 10.0f));
    }
    if (content->anchoredPosition != previousPosition_) {
        // Stored before the callback runs, so if the callback itself scrolls the content, that
        // move is noticed in the next frame.
        previousPosition_ = content->anchoredPosition;
        if (onValueChanged) onValueChanged(NormalizedPosition());
    }
}

// Released content springs back inside the view, or glides on and slows down.
void ScrollView::Settle(float deltaSeconds) {
    Vector2 offset = Offset({});
    if (dragging_ || (offset == Vector2{} && velocity == Vector2{})) return;
    Vector2 position = content->anchoredPosition;
    // The axes settle separately, so one can spring back while the other still glides.
    for (int axis = 0; axis < 2; ++axis) {
        float& speed = At(velocity, axis);
        if (!(axis == 0 ? horizontal : vertical)) {
            speed = 0.0f;
        } else if (movementType == MovementType::Elastic && At(offset, axis) != 0.0f) {
            At(position, axis) = SmoothDamp(At(position, axis), At(position, axis) + At(offset, axis), speed,
                                            elasticity, deltaSeconds);
            if (std::fabs(speed) < 1.0f) speed = 0.0f;
        } else if (inertia) {
            // decelerationRate is the share of speed left after one second, whatever the frame
            // rate: at 0.25, half is left after half a second.
            speed *= std::pow(decelerationRate, deltaSeconds);
            // The decay alone would never reach zero; the cutoff lets the early return above take
            // effect.
            if (std::fabs(speed) < 1.0f) speed = 0.0f;
            At(position, axis) += speed * deltaSeconds;
        } else {
            speed = 0.0f;
        }
    }
    // Clamped content may have glided past an edge in this step, so the overshoot is removed
    // before the position is applied.
    if (movementType == MovementType::Clamped) position += Offset(position - content->anchoredPosition);
    SetContentPosition(position);
}

void ScrollView::RemapReferences(const CloneMap& map) {
    map.Remap(content);
    map.Remap(viewport);
}

void ScrollView::Describe(nlohmann::json& state) const {
    Vector2 position = NormalizedPosition();
    state["normalizedPosition"] = {position.x, position.y};
    state["velocity"] = {velocity.x, velocity.y};
    state["dragging"] = dragging_;
}

}  // namespace Orvane
