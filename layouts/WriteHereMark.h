#pragma once

#include "platform/core/Ref.h"
#include "platform/scene/Cloneable.h"
#include "platform/scene/Node.h"
#include "platform/widgets/Image.h"

namespace Orvane {

// The soft pulsing glow around the box a child should write next, and, the
// first few times, a small hand pointing at it. Lives in the scrolling
// content with the boxes, the glow behind them and the hand in front.
class WriteHereMark final : public Cloneable<WriteHereMark> {
public:
    static constexpr float PULSE_SECONDS = 1.2f;  // one swell and fade of the glow
    static constexpr float GLOW_OUTSET = 0.14f;   // of the box's smaller side, around it
    static constexpr float HAND_SIZE = 0.6f;      // of the box's smaller side

    Ref<Image> glow;  // on this node, behind the boxes
    Ref<Node> hand;   // a node drawn in front of the boxes
    float minAlpha = 0.25f;
    float maxAlpha = 0.7f;

    // Marks the box (null: none) and whether the hand points at it.
    void Follow(const Node* box, bool withHand);
    const Node* Target() const { return target_.Get(); }

    void RemapReferences(const CloneMap& map) override;
    void Describe(nlohmann::json& state) const override;

protected:
    void LateUpdate(float deltaSeconds) override;

private:
    Ref<const Node> target_;
    bool withHand_ = false;
    float phase_ = 0.0f;
};

}  // namespace Orvane
