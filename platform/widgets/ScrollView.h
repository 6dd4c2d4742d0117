#pragma once

#include "platform/core/Ref.h"
#include "platform/scene/Cloneable.h"
#include "platform/scene/Component.h"
#include "platform/scene/IDragHandler.h"

#include <functional>

namespace Orvane {

// Lets the learner drag `content` (a direct child of `viewport`, by default this node)
// within the viewport, horizontally and/or vertically. Past the edges an Elastic
// view stretches with resistance and springs back (elasticity: seconds of the
// smooth return); on release the content keeps its velocity and slows by
// decelerationRate per second when inertia is on. Positions are normalised 0..1
// per axis (horizontal 0 = left edge, vertical 0 = bottom edge).
class ScrollView : public Cloneable<ScrollView>, public IDragHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Ref<Node> content;
    Ref<Node> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    Vector2 velocity;  // UI units per second, positive toward +x / +y
    std::function<void(Vector2 normalizedPosition)> onValueChanged;

    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float value);
    void SetVerticalNormalizedPosition(float value);
    void StopMovement() { velocity = {}; }
    // Moves the content the least that shows `target` (a node inside it)
    // whole, as far as the content reaches; an axis the target is larger on
    // than the view shows its left or top edge.
    void ScrollIntoView(const Node& target);
    bool Dragging() const { return dragging_; }

    void OnInitializePotentialDrag(const PointerEventData&) override {
        StopMovement();
    }  // a touch stops a glide
    void OnBeginDrag(const PointerEventData&) override;
    void OnDrag(const PointerEventData&) override;
    void OnEndDrag(const PointerEventData&) override;
    void RemapReferences(const CloneMap& map) override;
    void Describe(nlohmann::json& state) const override;

protected:
    void LateUpdate(float deltaSeconds) override;

private:
    struct Bounds {
        Vector2 min, max;
        Vector2 Size() const { return max - min; }
    };
    Node& View() const;
    // Lays the content out first, as its size decides the positions.
    void EnsureContentLayout();
    Bounds ViewBounds() const;
    Bounds ContentBounds() const;
    Vector2 Offset(Vector2 delta) const;  // how far the content would sit outside the view
    void SetContentPosition(Vector2 position);
    float AxisNormalized(int axis) const;
    void SetAxisNormalized(int axis, float value);
    void Settle(float deltaSeconds);

    bool dragging_ = false;
    Vector2 pointerStart_;
    Vector2 contentStart_;
    Vector2 previousPosition_;
    bool hasPrevious_ = false;
};

}  // namespace Orvane
