/*
 * Lays a pulsing glow over a target box and, if asked, a hand at its corner. Follow stores the
 * target and restarts the pulse; LateUpdate then measures the box afresh each time, so the mark
 * keeps up when the box moves or changes size. With no target, or an inactive one, both are
 * hidden.
 */
#include "layouts/WriteHereMark.h"

#include "platform/scene/CloneMap.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Orvane {
namespace {

// Puts `node` (a sibling's frame) over `rect` of `box`, grown by `outset` each side.
void Cover(Node& node, const Node& box, Rect rect, float outset) {
    const Node* parent = node.Parent();
    if (!parent) return;
    // Going through world space lets the box sit under another parent with its own offset and
    // scale.
    const Vector2 min = parent->WorldToLocal(box.LocalToWorld(rect.Min()));
    const Vector2 max = parent->WorldToLocal(box.LocalToWorld(rect.Max()));
    // With both anchors on one point, sizeDelta is the full size, and at the parent's pivot the
    // local position needs no further offset.
    node.anchorMin = node.anchorMax = parent->pivot;
    node.pivot = {0.5f, 0.5f};
    node.sizeDelta = {max.x - min.x + 2.0f * outset, max.y - min.y + 2.0f * outset};
    node.SetLocalPosition((min + max) * 0.5f);
}

}  // namespace

void WriteHereMark::Follow(const Node* box, bool withHand) {
    target_ = box ? Ref<const Node>(*box) : Ref<const Node>();
    withHand_ = withHand;
    phase_ = 0.0f;
    // Places or hides the mark at once; a step of zero leaves the pulse at its start.
    LateUpdate(0.0f);
}

void WriteHereMark::LateUpdate(float deltaSeconds) {
    const Node* box = target_.Get();
    const bool shown = box && box->ActiveInHierarchy();
    if (glow) glow->SetEnabled(shown);
    if (hand) hand->SetActive(shown && withHand_);
    if (!shown) return;
    phase_ = std::fmod(phase_ + deltaSeconds / PULSE_SECONDS, 1.0f);
    const Rect rect = box->LocalRect();
    const float side = std::min(rect.width, rect.height);
    Cover(GetNode(), *box, rect, side * GLOW_OUTSET);
    if (glow) {
        // Swell is 0 at phase 0, 1 at phase 0.5 and back to 0 at 1, so the wrap of the phase shows
        // no jump. At phase 0.25 it is 0.5, and alpha with the default limits is 0.475.
        const float swell = 0.5f - 0.5f * std::cos(2.0f * std::numbers::pi_v<float> * phase_);
        glow->color.a = minAlpha + (maxAlpha - minAlpha) * swell;
        glow->cornerRadius = side * 0.25f;
    }
    if (hand) {
        // The hand rests on the box's lower right corner, its fingertip inside the box.
        const float size = side * HAND_SIZE;
        // For a box 100 by 100 from the origin the hand is 60 wide, with its lower left at (73,
        // -33), so its upper left 27 by 27 overlaps the box.
        const Rect corner{rect.x + rect.width - size * 0.45f, rect.y - size * 0.55f, size, size};
        Cover(*hand, *box, corner, 0.0f);
    }
}

void WriteHereMark::RemapReferences(const CloneMap& map) {
    map.Remap(glow);
    map.Remap(hand);
}

void WriteHereMark::Describe(nlohmann::json& state) const {
    const Node* box = target_.Get();
    state["box"] = box ? nlohmann::json(box->name) : nlohmann::json();
    state["hand"] = hand && hand->ActiveSelf();
}

}  // namespace Orvane
